/*
 * Sums the strengths of an object's enabled effects per mode, the enum value picking the vector
 * slot, then caps each sum at 1.
 */
#include "engine/ui/UiEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void UiEffect::SetEffectStrength(float value) { strength = std::clamp(value, 0.0f, 1.0f); }

glm::vec3 UiEffect::ShaderStrengths(const GameObject& object) {
    glm::vec3 sum{0.0f};
    for (const UiEffect* effect : object.GetComponents<UiEffect>())
        if (effect->Enabled()) sum[static_cast<int>(effect->mode)] += effect->strength;
    return glm::min(sum, glm::vec3(1.0f));
}

}  // namespace engine
