#pragma once
// The synthesiser: renders a recipe to samples. A pure function of the recipe and the rate,
// so the same recipe gives the same samples on every run and every machine.

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundRecipe.h"

namespace engine {

/// Renders `recipe` at `sampleRate` samples per second.
SoundClip RenderSound(const SoundRecipe& recipe, int sampleRate = 44100);

}  // namespace engine
