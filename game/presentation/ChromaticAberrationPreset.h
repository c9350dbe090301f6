#pragma once
// The tuning of one chromatic-aberration pulse: a rise to a peak and the same fall back.

#include "engine/tween/AnimationCurve.h"

class ChromaticAberrationPreset {
public:
    /// Scaled seconds of the rise (the fall takes as long again).
    float duration = 0.0f;
    /// Peak intensity, 0..1.
    float strenght = 0.0f;
    /// Easing of the rise and fall.
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
};
