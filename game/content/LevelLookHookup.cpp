/*
 * Passes a level's sun and water to the look changer, if one exists, and reports whether it has
 * looks to apply.
 */
#include "game/content/LevelLookHookup.h"

#include "game/presentation/VisualSettingChanger.h"

bool HandLevelToLookChanger(engine::Light* sun, engine::MeshRenderer* water, const std::vector<LevelVisualSettings>& looks) {
    VisualSettingChanger* changer = VisualSettingChanger::Instance();
    if (!changer) return false;
    changer->directionalLight = sun;
    changer->waterMeshRenderer = water;
    // Looks the changer already holds win; a later level's list is then ignored.
    if (changer->levelsVisualSettings.empty()) changer->levelsVisualSettings = looks;
    return !changer->levelsVisualSettings.empty();
}
