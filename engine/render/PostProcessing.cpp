/*
 * Holds the process-wide chromatic aberration strength, which starts at 0 and is kept within 0 to
 * 1 by its setter.
 */
#include "engine/render/PostProcessing.h"

#include <algorithm>

namespace engine {

namespace {
float chromaticAberration = 0.0f;
}  // namespace

float PostProcessing::ChromaticAberration() { return chromaticAberration; }
void PostProcessing::SetChromaticAberration(float intensity) { chromaticAberration = std::clamp(intensity, 0.0f, 1.0f); }
void PostProcessing::Reset() { chromaticAberration = 0.0f; }

}  // namespace engine
