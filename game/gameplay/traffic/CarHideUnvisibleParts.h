#pragma once
// Hides the debris of a broken car once the camera has driven past it: every game second,
// each body of the model behind the main camera's z and out of its sight (behind the camera's
// plane) is hidden for good.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"

class Car;
class CarModel;

class CarHideUnvisibleParts : public engine::Component {
public:
    /// Every rigid body of the model, the main body and hidden ones included.
    std::vector<engine::Ref<engine::Rigidbody>> carParts;

    void Awake() override;
    void OnEnable() override;

private:
    void Car_OnCarModelInitialized(CarModel* model);
    void Car_OnDestroy();
    engine::Routine HideCarPartsRoutine();

    engine::Ref<Car> car;
};
