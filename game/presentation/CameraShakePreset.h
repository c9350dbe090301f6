#pragma once
// The tuning of one kind of camera shake (a car hit, a wall breaking, the wheel taking off).

#include <glm/vec3.hpp>

#include "engine/tween/AnimationCurve.h"

class CameraShakePreset {
public:
    /// x: strength along the camera's right, y: along its up, z: field-of-view change in degrees.
    glm::vec3 Amount{1.0f, 1.0f, 0.0f};
    /// Seconds of the shake (scaled, so slow motion stretches it); above 0.
    float Duration = 1.0f;
    /// Noise frequency factor.
    float Speed = 10.0f;
    /// Strength over the shake's progress 0..1: full at the start, nothing at the end.
    engine::AnimationCurve Curve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    /// Move by the change of offset each frame (true), or by the whole offset (false).
    bool DeltaMovement = true;
};
