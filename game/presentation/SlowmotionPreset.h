#pragma once
// The tuning of one kind of slow motion: ramp down, hold, ramp back up, in real seconds.

#include "engine/tween/AnimationCurve.h"

class SlowmotionPreset {
public:
    /// Real seconds the slow time scale is held.
    float duration = 0.5f;
    /// Real seconds of the ramp down; above 0.
    float enterTime = 0.2f;
    /// Real seconds of the ramp back up; above 0.
    float leaveTime = 0.5f;
    /// The time scale held in slow motion.
    float factor = 0.2f;
    /// Blend (0 normal, 1 factor) over the ramp-down progress 0..1.
    engine::AnimationCurve enterCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    /// Blend (0 factor, 1 normal) over the ramp-up progress 0..1.
    engine::AnimationCurve leaveCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};
