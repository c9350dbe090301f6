/*
 * Copies one look record into the scene-wide render settings and, when a light is passed, into
 * that light.
 */
#include "game/content/LevelLook.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"

void ApplyLevelLook(const LevelLook& look, engine::Light* sun) {
    using engine::RenderSettings;
    RenderSettings::SetSkybox(engine::Material::SkyGradient(look.skyTop, look.skyHorizon, look.skyBottom));
    RenderSettings::SetAmbientLight(look.ambient);
    RenderSettings::SetSubtractiveShadowColor(look.shadowTint);
    // The switch is written either way, so a look without fog also turns off fog that an earlier
    // look turned on.
    RenderSettings::SetFog(look.fog);
    if (look.fog) {
        RenderSettings::SetFogMode(look.fogMode);
        RenderSettings::SetFogColor(look.fogColor);
        RenderSettings::SetFogStartDistance(look.fogStart);
        RenderSettings::SetFogEndDistance(look.fogEnd);
        RenderSettings::SetFogDensity(look.fogDensity);
    }
    if (sun) {
        sun->SetColor(look.sunColor);
        sun->SetIntensity(look.sunIntensity);
        sun->GetTransform().SetEulerAngles(look.sunAngles);
    }
}
