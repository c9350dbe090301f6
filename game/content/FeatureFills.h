#pragma once
// The gameplay panels in their places of the main scene: the coin counter and the coin
// flight toward it, the launch power bar, the upgrade menu, the finish's tap-tap bar, the
// reward inside the win screen, and the camera rig with its lens effects around the game
// camera. Each builds what its feature's builder makes and hands it to the screen hub.

#include "game/content/MainSceneScreens.h"
#include "game/content/MainSceneSettings.h"

/// The coin counter in its place, and the coin flight that lands in it.
void FillCoins(const MainSceneScreens& screens, const MainSceneSettings& settings);
/// The launch power bar in its place.
void FillPullPower(const MainSceneScreens& screens, const MainSceneSettings& settings);
/// The upgrade menu in its place.
void FillUpgradeMenu(const MainSceneScreens& screens, const MainSceneSettings& settings);
/// The finish's tap-tap bar in its place.
void FillFinishProgress(const MainSceneScreens& screens, const MainSceneSettings& settings);
/// The reward panel inside the win screen.
void FillReward(const MainSceneScreens& screens, const MainSceneSettings& settings);
/// The camera rig, the speed-driven field of view, the lens pulse and the speed lines.
void FillCameraRig(const MainSceneScreens& screens, const MainSceneSettings& settings);
