#pragma once
// Drives a car straight along its own forward axis and spins its visual wheels; 0 is standing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class Car;
class CarModel;

class CarMovememt : public engine::Component {
public:
    /// Driving speed in world units per second once the cars are started.
    float startMoveSpeed = 10.0f;
    /// Wheel spin in degrees per world unit travelled.
    float wheelRotateSpeed = 5.0f;

    /// Drives at startMoveSpeed from now on.
    void BeginMove();
    /// Stands still from now on.
    void Stop();
    /// The current speed; 0 means standing.
    float MoveSpeed() const { return moveSpeed; }

    // Implementation: the owner of this feature fills in the lifecycle and state below.
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Car_OnCarModelInitialized(CarModel* model);

    float moveSpeed = 10.0f;
    engine::Ref<Car> car;
    std::vector<engine::Ref<engine::Transform>> wheels;
};
