#pragma once
// Rates a hit: calculationDelay real seconds after the car breaks, the share of the model's
// joints that broke decides between the perfect praise, the plain praise and nothing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/FixedJoint.h"

class Car;
class CarModel;

/// What a hit earned.
enum class CarHitRating { None, Good, Perfect };

class CarShowPerfect : public engine::Component {
public:
    /// Broken share above which the hit is perfect.
    float minPerfectPercent = 0.75f;
    /// Broken share above which the hit is good.
    float minGoodPercent = 0.5f;
    /// Real seconds from the break to the rating.
    float calculationDelay = 3.0f;
    /// Every fixed joint of the model.
    std::vector<engine::Ref<engine::FixedJoint>> joints;

    /// Rates the hit now and shows the praise it earned.
    void ShowPerfect();
    /// The rating of the joints as they are now (None when the model has no joints).
    CarHitRating Rate() const;

    void Awake() override;
    void OnEnable() override;

private:
    void Car_OnCarModelInitialized(CarModel* model);
    void Car_OnDestroy();

    engine::Ref<Car> car;
};
