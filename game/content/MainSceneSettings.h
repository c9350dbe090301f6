#pragma once
// The scene settings of the main scene, read from content/tuning.json. The defaults are the
// values the game ships with.

#include <vector>

#include "game/presentation/LevelVisualSettings.h"
#include "game/audio/GameSound.h"
#include "game/presentation/replay/CrashReplayTuning.h"
#include "game/presentation/PresentationTuning.h"
#include "game/ui/SceneFaderAnimationKind.h"

struct MainSceneSettings {
    /// GameC: frame rate asked of the application.
    int targetFrameRate = 60;
    /// SaveLoadSystem: save cool-down in scaled seconds (a burst of coin changes is one write).
    float saveDelay = 1.0f;
    /// LevelsController: leading levels played only once.
    int levelOffset = 0;
    /// SceneLevelsProvider: objects made during a level without a parent belong to the level scene.
    bool activateNewScene = true;
    /// SlowmotionController: base physics step in seconds.
    float fixedTimeStep = 0.02f;
    /// RewardWinUI: the base reward of every won level, before the finish's multiplier.
    int levelReward = 100;
    /// SceneFaderContoller: the cover animation between levels.
    SceneFaderAnimationKind sceneFader = SceneFaderAnimationKind::BlackScreen;
    /// GameControls: where a key's finger lands (fraction of the screen from the bottom-left).
    glm::vec2 fingerAnchor{0.5f, 0.45f};
    /// GameControls: pixels per second the turn keys and the stick slide the finger.
    float aimSpeed = 480.0f;
    /// The camera rig, the lens effects and the slow motion and shake of a car hit.
    PresentationTuning presentation;
    /// VisualSettingChanger: the look of each level scene, in scene order (not read from
    /// tuning.json: each level file names its own).
    std::vector<LevelVisualSettings> levelLooks;
    /// The sounds of content/sounds/, rendered once when the main scene is made.
    std::vector<GameSound> sounds;
    /// The recording of crashes and the replay of the best one on the win screen.
    CrashReplayTuning replay;
};

class ContentNode;

/// The "mainScene" section of tuning.json.
MainSceneSettings ReadMainSceneSettings(const ContentNode& section, int levelCount);
