#pragma once
// The lens effects of the game camera: pulses the chromatic aberration on hard impacts. The
// engine's post-processing pass is the one "volume": its aberration intensity (0..1) is what
// a pulse drives.

#include "engine/tween/TweenHandle.h"
#include "game/core/MonoSingleton.h"
#include "game/presentation/ChromaticAberrationPreset.h"

class PostProcessingController : public MonoSingleton<PostProcessingController> {
public:
    /// The pulse running or run last.
    engine::Tweener chromaticAberrationTween;

    /// Kills a running pulse where it stands, then rises from 0 to the preset's strength and back.
    void AnimateChromaticAberration(const ChromaticAberrationPreset& preset);
    /// The present aberration intensity, 0..1.
    static float ChromaticAberrationIntensity();

    /// Ends a pulse and leaves no fringes behind when the controller goes away.
    void OnDisable() override;
};
