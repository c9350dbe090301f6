#pragma once
// The lens effects of the game camera: pulses the chromatic aberration on hard impacts.

#include "game/core/MonoSingleton.h"
#include "game/presentation/ChromaticAberrationPreset.h"

class PostProcessingController : public MonoSingleton<PostProcessingController> {
public:
    /// Kills a running pulse where it stands, then rises from 0 to the preset's strength and back.
    void AnimateChromaticAberration(const ChromaticAberrationPreset& preset);
};
