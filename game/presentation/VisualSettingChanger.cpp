#include "game/presentation/VisualSettingChanger.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/GameC.h"

void VisualSettingChanger::Start() {
    if (GameC* game = GameC::Instance()) {
        untilDestroyed.Connect(game->OnLevelLoaded, this, &VisualSettingChanger::SetVisualSettings);
    }
}

const LevelVisualSettings* VisualSettingChanger::GetSettings(int sceneId) const {
    if (levelsVisualSettings.empty()) return nullptr;
    const int count = static_cast<int>(levelsVisualSettings.size());
    if (randomSettings) return &levelsVisualSettings[static_cast<std::size_t>(engine::Random::Range(0, count))];
    // Scene numbers start at 1; a stray 0 or less still lands inside the list.
    const int index = ((sceneId - 1) % count + count) % count;
    return &levelsVisualSettings[static_cast<std::size_t>(index)];
}

void VisualSettingChanger::SetVisualSettings(int sceneId) {
    const LevelVisualSettings* found = GetSettings(sceneId);
    if (!found) return;
    // A copy: a listener may change the list while the look is handed out.
    const LevelVisualSettings s = *found;
    using engine::RenderSettings;
    if (s.skyboxMaterial) RenderSettings::SetSkybox(s.skyboxMaterial);
    if (s.ambientLight) RenderSettings::SetAmbientLight(*s.ambientLight);
    RenderSettings::SetSubtractiveShadowColor(s.shadowColor);
    RenderSettings::SetFog(s.enableFog);
    if (s.enableFog) {
        RenderSettings::SetFogColor(s.fogColor);
        RenderSettings::SetFogMode(s.fogMode);
        RenderSettings::SetFogDensity(s.fogDensity);
        RenderSettings::SetFogStartDistance(s.fogStartDistance);
        RenderSettings::SetFogEndDistance(s.fogEndDistance);
    }
    if (engine::Light* light = directionalLight.Get()) {
        light->SetColor(s.lightColor);
        light->SetIntensity(s.lightIntensity);
        if (s.lightAngles) light->GetTransform().SetEulerAngles(*s.lightAngles);
    }
    if (s.waterMaterial) {
        if (engine::MeshRenderer* water = waterMeshRenderer.Get()) {
            water->SetSharedMaterial(s.waterMaterial);
            // The water is laid out hidden: only a look with water shows it.
            water->SetEnabled(true);
        }
    }
    if (s.objectsMaterial) OnSettingsApply.Raise(s.objectsMaterial);
}
