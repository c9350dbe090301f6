/*
 * Chooses a look for each loaded level and passes it on. OnLevelLoaded leads to SetVisualSettings,
 * which gets an entry from GetSettings, applies it with the stored sun and water, then raises the
 * scenery material. TakeLevel has to store a level's sun and water before that event for them to
 * be used.
 */
#include "game/presentation/VisualSettingChanger.h"

#include "engine/core/Random.h"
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
    // With three looks, scene 1 gives index 0, scene 4 wraps to 0 and scene 0 gives 2.
    return &levelsVisualSettings[static_cast<std::size_t>(index)];
}

void VisualSettingChanger::SetVisualSettings(int sceneId) {
    const LevelVisualSettings* found = GetSettings(sceneId);
    if (!found) return;
    // A copy: a listener may change the list while the look is handed out.
    const LevelVisualSettings s = *found;
    ApplyLevelVisualSettings(s, directionalLight.Get(), waterMeshRenderer.Get());
    // A look without a scenery material raises nothing, so listeners keep what they wear.
    if (s.objectsMaterial) OnSettingsApply.Raise(s.objectsMaterial);
}

bool VisualSettingChanger::TakeLevel(engine::Light* sun, engine::MeshRenderer* water) {
    VisualSettingChanger* changer = Instance();
    if (!changer) return false;
    changer->directionalLight = sun;
    changer->waterMeshRenderer = water;
    return !changer->levelsVisualSettings.empty();
}
