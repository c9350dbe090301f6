/*
 * Lists lights while they are enabled, so that Sun() picks only among running ones.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"

namespace engine {

Light::~Light() { RenderRegistry<Light>::Remove(this); }

Light* Light::Sun() {
    // A chosen light that is disabled is absent from the registry and gives way to the first
    // directional one.
    if (Light* chosen = RenderSettings::Sun(); chosen && RenderRegistry<Light>::Contains(chosen)) return chosen;
    for (Light* l : RenderRegistry<Light>::All())
        if (l->Type() == LightType::Directional) return l;
    return nullptr;
}

void Light::SetShadowStrength(float value) { shadowStrength = std::clamp(value, 0.0f, 1.0f); }

void Light::OnEnable() { RenderRegistry<Light>::Add(this); }
void Light::OnDisable() { RenderRegistry<Light>::Remove(this); }

}  // namespace engine
