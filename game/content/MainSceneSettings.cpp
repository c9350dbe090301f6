#include "game/content/MainSceneSettings.h"

#include <algorithm>

#include "game/content/ContentNode.h"

// tuning.json:
//   {"mainScene": {"GameC": {"targetFrameRate": 60}, "SaveLoadSystem": {"saveDelay": 1.0},
//                  "LevelsController": {"levelOffset": 0},
//                  "SceneLevelsProvider": {"activateNewScene": true},
//                  "SlowmotionController": {"FixedTimeStep": 0.02},
//                  "SceneFaderContoller": {"fader": "FaderBlackScreenAnimation"}}}
// Every section and member may be left out; it then keeps the shipped default.
MainSceneSettings ReadMainSceneSettings(const std::filesystem::path& tuningFile, int levelCount) {
    const nlohmann::ordered_json document = ContentNode::LoadFile(tuningFile);
    const ContentNode root(tuningFile.string(), document);
    root.ExpectOnly({"mainScene"});
    MainSceneSettings settings;
    const auto scene = root.OptionalObject("mainScene");
    if (!scene) return settings;
    scene->ExpectOnly({"GameC", "SaveLoadSystem", "LevelsController", "SceneLevelsProvider", "SlowmotionController",
                       "SceneFaderContoller"});
    if (const auto game = scene->OptionalObject("GameC")) {
        game->ExpectOnly({"targetFrameRate"});
        settings.targetFrameRate = game->WholeNumber("targetFrameRate", settings.targetFrameRate, -1, 1000);
    }
    if (const auto save = scene->OptionalObject("SaveLoadSystem")) {
        save->ExpectOnly({"saveDelay"});
        settings.saveDelay = save->Number("saveDelay", settings.saveDelay, 0.0f, 3600.0f);
    }
    if (const auto levels = scene->OptionalObject("LevelsController")) {
        levels->ExpectOnly({"levelOffset"});
        settings.levelOffset = levels->WholeNumber("levelOffset", settings.levelOffset, 0, std::max(0, levelCount - 1));
    }
    if (const auto provider = scene->OptionalObject("SceneLevelsProvider")) {
        provider->ExpectOnly({"activateNewScene"});
        settings.activateNewScene = provider->Switch("activateNewScene", settings.activateNewScene);
    }
    if (const auto slowmotion = scene->OptionalObject("SlowmotionController")) {
        slowmotion->ExpectOnly({"FixedTimeStep"});
        settings.fixedTimeStep = slowmotion->Number("FixedTimeStep", settings.fixedTimeStep, 0.001f, 1.0f);
    }
    if (const auto fader = scene->OptionalObject("SceneFaderContoller")) {
        fader->ExpectOnly({"fader"});
        const std::string name = fader->Text("fader");
        const auto kind = SceneFaderAnimationFromName(name);
        if (!kind) {
            std::string names;
            for (SceneFaderAnimationKind each : AllSceneFaderAnimationKinds)
                names += std::string(names.empty() ? "" : ", ") + SceneFaderAnimationName(each);
            throw ContentError(fader->File(), fader->Path() + "/fader", "one of " + names + ", not '" + name + "'");
        }
        settings.sceneFader = *kind;
    }
    return settings;
}
