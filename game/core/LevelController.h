#pragma once
// One per level scene: knows the level's wheel, slingshot, cars and road root and wires the
// level's phases together (start view and still cars, aiming from the first touch, cars
// driving and the camera following from the release, the wheel stopped at the level end).
// It also answers the wheel's two questions: which way the road runs and which car is next.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/GameC.h"
#include "game/core/InputSystem.h"
#include "game/core/MonoSingleton.h"

class Wheel;
class Slingshot;
class Car;

class LevelController : public MonoSingleton<LevelController> {
public:
    /// The level's wheel.
    engine::Ref<::Wheel> wheel;
    /// The level's slingshot.
    engine::Ref<::Slingshot> slingshot;
    /// The parent of all cars of the level.
    engine::Ref<engine::GameObject> carsHolder;
    /// The root of the level's road.
    engine::Ref<engine::GameObject> levelHolder;

    /// The level's wheel, or nullptr.
    ::Wheel* Wheel() const { return wheel.Get(); }
    /// The level's slingshot, or nullptr.
    ::Slingshot* Slingshot() const { return slingshot.Get(); }
    /// The root of the level's road, or nullptr.
    engine::GameObject* LevelHolder() const { return levelHolder.Get(); }
    /// Every car that was active under carsHolder on creation, depth first.
    const std::vector<engine::Ref<Car>>& Cars() const { return cars; }
    /// The level holder's forward direction in world space.
    glm::vec3 MoveDirection() const;

    /// The nearest unbroken car ahead within the lane window, or nullptr.
    Car* GetNearestCar() const;
    /// Starts (true) or stops (false) every car of the level.
    void SetCarsMovement(bool value);

    /// Handlers of the level's phases.
    void InputSystem_OnTouch();
    void Slingshot_OnRelease();
    void GameC_OnLevelEnd(bool levelSuccess);

    /// A car counts as a target up to this far to the side of the wheel (world x).
    static constexpr float TargetLateralWindow = 3.0f;
    /// A car counts as a target while nearer than this.
    static constexpr float TargetMaxDistance = 100.0f;

    /// Registers, collects the cars and notes the wheel's plain size.
    void Awake() override;
    /// Listens to the first touch, the release and the level end.
    void OnEnable() override;
    /// Resets the level counters, shows the start view, hides the power bar, holds the cars.
    void Start() override;

private:
    std::vector<engine::Ref<Car>> cars;
    float plainWheelScale = 1.0f;  // the wheel's height scale before any Size upgrade grew it
    // Set by the first touch since the last enable: later touches leave the view alone.
    bool touchHeard = false;
};
