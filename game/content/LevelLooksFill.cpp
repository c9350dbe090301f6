/*
 * Adds the object that dresses levels to the main scene and gives it the looks from the settings.
 */
#include "game/content/LevelLooksFill.h"

#include "engine/core/GameObject.h"
#include "game/presentation/VisualSettingChanger.h"

void FillLevelLooks(const MainSceneScreens&, const MainSceneSettings& settings) {
    auto* changer = engine::GameObject::Create("VisualSettingChanger")->AddComponent<VisualSettingChanger>();
    changer->levelsVisualSettings = settings.levelLooks;
}
