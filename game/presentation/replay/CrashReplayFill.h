#pragma once
// The crash replay of the main scene: the recorder of the level's crashes and the replay of the
// best one behind the win screen.

#include "game/content/MainSceneScreens.h"
#include "game/content/MainSceneSettings.h"

/// One object with the CrashRecorder and the CrashReplay, tuned by the settings' replay tuning.
void FillCrashReplay(const MainSceneScreens& screens, const MainSceneSettings& settings);
