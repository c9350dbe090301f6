/*
 * Plays one chromatic-aberration pulse at a time by tweening a shared intensity, and keeps the
 * tween so that a new pulse or disabling can stop it.
 */
#include "game/presentation/PostProcessingController.h"

#include "engine/render/PostProcessing.h"
#include "engine/tween/Tween.h"

void PostProcessingController::AnimateChromaticAberration(const ChromaticAberrationPreset& preset) {
    // Two live tweens would both write the same intensity.
    chromaticAberrationTween.Kill();
    // From 0 at once, up to the peak and back down again over the same time (scaled).
    chromaticAberrationTween =
        engine::Tween::Value(0.0f, preset.strenght, preset.duration,
                             [](const float& intensity) { engine::PostProcessing::SetChromaticAberration(intensity); })
            .SetEase(preset.curve)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetTarget(*this);
}

float PostProcessingController::ChromaticAberrationIntensity() { return engine::PostProcessing::ChromaticAberration(); }

void PostProcessingController::OnDisable() {
    chromaticAberrationTween.Kill();
    // A pulse stopped midway could otherwise leave its last intensity on screen.
    engine::PostProcessing::SetChromaticAberration(0.0f);
}
