#pragma once
// The tester's console on the game canvas, over the screen interface (so hiding that leaves
// the console), unlocked by holding the settings gear while the settings panel is open.

#include "game/content/MainSceneScreens.h"
#include "game/content/MainSceneSettings.h"

/// Builds the console and puts the hold detector on the settings gear.
void FillQAConsole(const MainSceneScreens& screens, const MainSceneSettings& settings);
