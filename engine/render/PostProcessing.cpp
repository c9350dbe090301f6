#include "engine/render/PostProcessing.h"

#include <algorithm>

#include "engine/core/RunState.h"

namespace engine {

namespace {
// Each run starts with every effect off.
struct Effects {
    float chromaticAberration = 0.0f;
};
Effects& Run() { return RunLocal<Effects>(); }
}  // namespace

float PostProcessing::ChromaticAberration() { return Run().chromaticAberration; }
void PostProcessing::SetChromaticAberration(float intensity) { Run().chromaticAberration = std::clamp(intensity, 0.0f, 1.0f); }

}  // namespace engine
