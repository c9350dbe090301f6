#pragma once
// The tuning of the camera and the impact effects as plain values: the six points of view of
// the camera rig, the speed-driven field of view, the speed lines, and the presets of a car
// hit (slow motion, shake, lens pulse). The defaults are the values the game ships with; a
// tuning file may replace any of them.

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/tween/AnimationCurve.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/CameraShakePreset.h"
#include "game/presentation/ChromaticAberrationPreset.h"
#include "game/presentation/SlowmotionPreset.h"

/// One point of view of the rig, as plain values.
inline CameraController::CameraPoint MakeCameraPoint(PointOfView view, glm::vec3 offset, glm::vec3 rotation, bool lookAt,
                                                     float moveSpeed, float rotationSpeed) {
    CameraController::CameraPoint point;
    point.possitionOffset = offset;
    point.rotationOffset = rotation;
    point.pointOfView = view;
    point.lookAt = lookAt;
    point.moveSpeed = moveSpeed;
    point.rotationSpeed = rotationSpeed;
    return point;
}

/// The six points of view, element i for PointOfView value i, framed for a 720 x 1280
/// portrait view of a wheel of radius about 1 and cars about 4.5 long.
inline std::array<CameraController::CameraPoint, 6> DefaultCameraPoints() {
    return {
        // Follow: behind and above the rolling wheel, tilted up so the road ahead fills the
        // upper two thirds; quick enough that a wheel at full speed stays close.
        MakeCameraPoint(PointOfView::Follow, {0.0f, 4.5f, -9.0f}, {-10.0f, 0.0f, 0.0f}, true, 10.0f, 8.0f),
        // Crash: beside and ahead of the car being hit, looking back at it and the wheel
        // coming in; it swoops there fast, since it runs in slow motion.
        MakeCameraPoint(PointOfView::Crash, {6.0f, 2.8f, 5.0f}, {-4.0f, 0.0f, 0.0f}, true, 25.0f, 25.0f),
        // Finish: higher and farther back, to show the walls and the multiplier segments.
        MakeCameraPoint(PointOfView::Finish, {0.0f, 7.0f, -12.0f}, {-10.0f, 0.0f, 0.0f}, true, 5.0f, 5.0f),
        // Aim: close behind the wheel in the slingshot, over the trajectory points.
        MakeCameraPoint(PointOfView::Aim, {0.0f, 2.6f, -5.5f}, {-12.0f, 0.0f, 0.0f}, true, 5.0f, 5.0f),
        // Start: behind and above the slingshot, showing the road and the cars ahead.
        MakeCameraPoint(PointOfView::Start, {0.0f, 6.0f, -11.0f}, {-12.0f, 0.0f, 0.0f}, true, 5.0f, 5.0f),
        // Full crash: a fixed heading from ahead of the car and to its side, low, so the wheel
        // comes over the car's roof toward the camera.
        MakeCameraPoint(PointOfView::CrashFull, {5.0f, 2.2f, 7.5f}, {10.0f, -146.3f, 0.0f}, false, 25.0f, 25.0f),
    };
}

/// The camera rig and its field of view.
struct CameraRigSetup {
    /// The six points of view.
    std::array<CameraController::CameraPoint, 6> points = DefaultCameraPoints();
    /// Field of view at rest (x) and at 100 units per second (y), degrees.
    glm::vec2 fieldOfViewMinMax{62.0f, 74.0f};
    /// How fast the field of view follows the wheel's speed (share per second).
    float fieldOfViewChangeSpeed = 1.5f;
};

/// The speed lines that travel ahead of the wheel.
struct WarpEffectSetup {
    /// Where the emitter sits relative to the wheel, world axes.
    glm::vec3 moveOffset{0.0f, 3.0f, 70.0f};
    /// Stretch: velocity scale = wheel speed x physics step x this.
    float velocityScale = 0.3f;
    /// Size of the box the lines start in (across, up, along the road).
    glm::vec3 area{26.0f, 16.0f, 6.0f};
    /// Lines per second.
    float rate = 60.0f;
    /// Speed of a line toward the camera, units per second.
    float speed = 45.0f;
    /// Seconds a line lives (long enough to pass the camera).
    float lifetime = 1.9f;
    /// Width of a line.
    float width = 0.05f;
    /// Colour of the lines.
    engine::Color color{1.0f, 1.0f, 1.0f, 0.45f};
};

/// A car hit: time drops to a fifth at once, holds, and comes back smoothly.
inline SlowmotionPreset CarHitSlowmotion() {
    SlowmotionPreset preset;
    preset.factor = 0.2f;
    preset.enterTime = 0.1f;
    preset.duration = 0.6f;
    preset.leaveTime = 0.6f;
    preset.enterCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    preset.leaveCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    return preset;
}

/// A car hit: a heavy, short jolt (scaled seconds, so slow motion draws it out).
inline CameraShakePreset CarHitShake() {
    CameraShakePreset preset;
    preset.Amount = {0.45f, 0.45f, 3.0f};
    preset.Duration = 0.25f;
    preset.Speed = 20.0f;
    return preset;
}

/// A hard impact: a quick flash of colour fringes.
inline ChromaticAberrationPreset HitAberration() {
    ChromaticAberrationPreset preset;
    preset.duration = 0.08f;
    preset.strenght = 0.6f;
    return preset;
}

/// Everything of the camera and the impact effects.
struct PresentationTuning {
    /// The camera rig.
    CameraRigSetup camera;
    /// The speed lines.
    WarpEffectSetup warp;
    /// Slow motion of a car hit (every car's slow-motion trigger).
    SlowmotionPreset carHitSlowmotion = CarHitSlowmotion();
    /// Every this-many crashed cars get the full crash view.
    int carCrashToShowUniqueCam = 3;
    /// Camera shake of a car hit.
    CameraShakePreset carHitShake = CarHitShake();
    /// Lens pulse of a hard impact.
    ChromaticAberrationPreset hitAberration = HitAberration();
};
