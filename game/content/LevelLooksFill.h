#pragma once
// The look changer in the main scene: it outlives the levels and dresses each as it loads.

#include "game/content/MainSceneScreens.h"
#include "game/content/MainSceneSettings.h"

/// Places the VisualSettingChanger with the look of every level scene.
void FillLevelLooks(const MainSceneScreens& screens, const MainSceneSettings& settings);
