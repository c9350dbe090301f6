/*
 * Turns the main scene's section of the tuning into a settings struct. It starts from the struct's
 * own defaults and overwrites a field only when its section is present, passing the current value
 * as the fallback for most members. Each number is read with its permitted range beside it. The
 * level looks, sounds, replay and presentation tuning are not touched here and leave with their
 * defaults.
 */
#include "game/content/MainSceneSettings.h"

#include <algorithm>
#include <vector>

#include "game/content/ContentNode.h"

namespace {

// The names come from the list of all kinds, so a kind added to that list can be chosen in the
// file without a change here.
std::vector<ContentChoice<SceneFaderAnimationKind>> FaderChoices() {
    std::vector<ContentChoice<SceneFaderAnimationKind>> choices;
    for (SceneFaderAnimationKind kind : AllSceneFaderAnimationKinds) choices.push_back({SceneFaderAnimationName(kind), kind});
    return choices;
}

}  // namespace

// The "mainScene" section of tuning.json:
//   {"GameC": {"targetFrameRate": 60}, "SaveLoadSystem": {"saveDelay": 1.0},
//    "LevelsController": {"levelOffset": 0},
//    "SceneLevelsProvider": {"activateNewScene": true},
//    "SlowmotionController": {"FixedTimeStep": 0.02},
//    "SceneFaderContoller": {"fader": "FaderBlackScreenAnimation"},
//    "GameControls": {"fingerAnchor": [0.5, 0.45], "aimSpeed": 480},
//    "RewardWinUI": {"levelReward": 100}}
// Every section and member may be left out; it then keeps the shipped default.
MainSceneSettings ReadMainSceneSettings(const ContentNode& scene, int levelCount) {
    MainSceneSettings settings;
    if (const auto game = scene.OptionalObject("GameC"))
        settings.targetFrameRate = game->WholeNumber("targetFrameRate", {-1, 1000}, settings.targetFrameRate);
    if (const auto save = scene.OptionalObject("SaveLoadSystem"))
        settings.saveDelay = save->Number("saveDelay", {0.0, 3600.0}, settings.saveDelay);
    // The offset is capped at one less than the number of levels, so at least one level is left to
    // repeat: 5 levels allow 0 to 4. With no levels the outer max keeps the range at 0 to 0
    // instead of ending below its start.
    if (const auto levels = scene.OptionalObject("LevelsController"))
        settings.levelOffset = levels->WholeNumber("levelOffset", {0.0, std::max(0.0, levelCount - 1.0)}, settings.levelOffset);
    if (const auto provider = scene.OptionalObject("SceneLevelsProvider"))
        settings.activateNewScene = provider->Switch("activateNewScene", settings.activateNewScene);
    if (const auto slowmotion = scene.OptionalObject("SlowmotionController"))
        settings.fixedTimeStep = slowmotion->Number("FixedTimeStep", {0.001, 1.0}, settings.fixedTimeStep);
    if (const auto reward = scene.OptionalObject("RewardWinUI"))
        settings.levelReward = reward->WholeNumber("levelReward", {0, 1000000}, settings.levelReward);
    if (const auto fader = scene.OptionalObject("SceneFaderContoller"))
        settings.sceneFader = fader->OneOf("fader", FaderChoices());
    if (const auto controls = scene.OptionalObject("GameControls")) {
        settings.fingerAnchor = controls->Vec2("fingerAnchor", {0.0, 1.0}, settings.fingerAnchor);
        settings.aimSpeed = controls->Number("aimSpeed", {0.0, 10000.0}, settings.aimSpeed);
    }
    return settings;
}
