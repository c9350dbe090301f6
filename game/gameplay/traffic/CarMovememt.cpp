/*
 * Moves a car along its own z axis and turns its wheels in step, using the wheel list copied when
 * the car announces its model. moveSpeed is the only switch: BeginMove sets it, Stop or the car's
 * OnDestroy event zeroes it, and Update returns early at zero.
 */
#include "game/gameplay/traffic/CarMovememt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/gameplay/traffic/Car.h"
#include "game/gameplay/traffic/CarModel.h"

void CarMovememt::BeginMove() { moveSpeed = startMoveSpeed; }

void CarMovememt::Stop() { moveSpeed = 0.0f; }

void CarMovememt::Awake() { car = GetComponent<Car>(); }

void CarMovememt::OnEnable() {
    if (Car* own = car.Get()) {
        Listen(own->OnCarModelInitialized, &CarMovememt::Car_OnCarModelInitialized);
        Listen(own->OnDestroy, &CarMovememt::Stop);
    }
}

void CarMovememt::Update() {
    if (moveSpeed == 0.0f) return;
    const float dt = engine::Time::DeltaTime();
    GetTransform().Translate({0.0f, 0.0f, moveSpeed * dt}, engine::Space::Self);
    // Speed 10, wheelRotateSpeed 5 and a 0.02 s frame give 0.2 units of travel and 1 degree of
    // spin.
    const float spin = moveSpeed * wheelRotateSpeed * dt;
    for (const engine::Ref<engine::Transform>& wheel : wheels)
        if (engine::Transform* node = wheel.Get()) node->Rotate({spin, 0.0f, 0.0f}, engine::Space::Self);
}

void CarMovememt::Car_OnCarModelInitialized(CarModel* model) {
    wheels.clear();
    if (model) wheels = model->Wheels();
}
