#pragma once
// The player's one control in a level: while the finger is held the hook is drawn back and
// forth on a two-second cycle and the launch power follows it; lifting the finger launches
// the wheel along the fire point's forward direction with the power of that moment.
//
// The input decisions (press, hold, release, one launch per level) are WheelLauncher's.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/SaveLoadSystem.h"

class Wheel;

class Slingshot : public engine::Component {
public:
    /// The point whose forward direction is the launch direction.
    engine::Ref<engine::GameObject> firePoint;
    /// The visible hook that is drawn back.
    engine::Ref<engine::GameObject> hook;
    /// Absolute ceiling of the launch power (a velocity change, units per second).
    float maxForcePower = 300.0f;
    /// Power ceiling with no Power upgrade; the floor of the ceiling.
    float startForcePower = 50.0f;
    /// How far the hook travels down (local units) at the far end of the pull.
    float pullDistance = 1.0f;

    /// Raised when aiming starts.
    engine::Event<> OnBeginAim;
    /// Raised each frame while the pointer is held.
    engine::Event<> OnAiming;
    /// Raised when the pointer is released (the wheel is already launched then).
    engine::Event<> OnRelease;

    /// The fire point.
    engine::GameObject* FirePoint() const { return firePoint.Get(); }
    /// The present power ceiling, set by AddPower.
    float CurrentMaxForcePower() const { return currentMaxForcePower; }
    /// The absolute ceiling.
    float MaxForcePower() const { return maxForcePower; }
    /// The power of the present moment of the pull.
    float LaunchPower() const { return launchPower; }

    /// Sets the ceiling to clamp(startForcePower + power, startForcePower, maxForcePower).
    void AddPower(float power);
    /// Starts aiming: the pull routine's first step runs before this returns.
    void BeginAim();
    /// Raises OnAiming; called every held frame, the press frame included.
    void Aiming();
    /// Sends the hook up, stops the pull and raises OnRelease.
    void Release();
    /// Tweens the hook to one unit above its first-frame position.
    void RestoreHookPosition();
    /// Detaches the wheel, makes it dynamic, gives it forward x launchPower and pushes it.
    void LaunchWheel(Wheel& wheel);
    /// Lowers the hook for the wheel size level.
    void Level_OnValueChanged(int level);

    /// The pull at scaled game time `gameTime` (seconds), 0..1: the square of a triangle wave
    /// of period 2 s that is 0 at even and 1 at odd seconds.
    static float PullFraction(double gameTime);
    /// How far the hook drops per Size level (local units).
    static constexpr float HookDropPerSizeLevel = 0.025f;

    /// Makes the fire point a sibling of the hook, remembers the hook's rest place and lowers it.
    void Start() override;
    /// Follows the Size level, so a purchase moves the hook at once.
    void OnEnable() override;

private:
    engine::Routine MoveFirePointRoutine();
    static int SizeLevel();

    float currentMaxForcePower = 0.0f;
    float launchPower = 0.0f;
    glm::vec3 initialHookPosition{0.0f};
    engine::RoutineHandle moveFirePointRoutine;
};
