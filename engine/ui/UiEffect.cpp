#include "engine/ui/UiEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void UiEffect::SetEffectStrength(float value) { strength = std::clamp(value, 0.0f, 1.0f); }

glm::vec3 UiEffect::ShaderStrengths(const GameObject& object) {
    glm::vec3 sum{0.0f};
    // Read in place: every graphic asks every frame, and a list would be an allocation each time.
    for (const auto& c : object.Components())
        if (const auto* effect = dynamic_cast<const UiEffect*>(c.get()); effect && effect->Enabled())
            sum[static_cast<int>(effect->mode)] += effect->strength;
    return glm::min(sum, glm::vec3(1.0f));
}

}  // namespace engine
