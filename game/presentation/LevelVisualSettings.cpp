/*
 * Writes one look into the shared render settings and onto the sun and water it is given. Unset
 * optional parts leave the former value standing, so the result can depend on the look applied
 * before.
 */
#include "game/presentation/LevelVisualSettings.h"

#include "engine/core/Transform.h"

void ApplyLevelVisualSettings(const LevelVisualSettings& s, engine::Light* sun, engine::MeshRenderer* water) {
    using engine::RenderSettings;
    if (s.skyboxMaterial) RenderSettings::SetSkybox(s.skyboxMaterial);
    if (s.ambientLight) RenderSettings::SetAmbientLight(*s.ambientLight);
    RenderSettings::SetSubtractiveShadowColor(s.shadowColor);
    // Set even when false, so a look without fog switches off the fog of an earlier one.
    RenderSettings::SetFog(s.enableFog);
    if (s.enableFog) {
        RenderSettings::SetFogColor(s.fogColor);
        RenderSettings::SetFogMode(s.fogMode);
        RenderSettings::SetFogDensity(s.fogDensity);
        RenderSettings::SetFogStartDistance(s.fogStartDistance);
        RenderSettings::SetFogEndDistance(s.fogEndDistance);
    }
    if (sun) {
        sun->SetColor(s.lightColor);
        sun->SetIntensity(s.lightIntensity);
        if (s.lightAngles) sun->GetTransform().SetEulerAngles(*s.lightAngles);
    }
    if (s.waterMaterial && water) {
        water->SetSharedMaterial(s.waterMaterial);
        // The water is laid out hidden: only a look with water shows it.
        water->SetEnabled(true);
    }
}
