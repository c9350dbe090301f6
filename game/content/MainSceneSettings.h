#pragma once
// The scene settings of the main scene, read from content/tuning.json. The defaults are the
// values the game ships with.

#include "game/content/ContentFolder.h"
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
    /// SceneFaderContoller: the cover animation between levels.
    SceneFaderAnimationKind sceneFader = SceneFaderAnimationKind::BlackScreen;
};

/// Reads tuning.json of `content`; `levelCount` bounds the level offset. A bad file is a ContentError.
MainSceneSettings ReadMainSceneSettings(const ContentFolder& content, int levelCount);
