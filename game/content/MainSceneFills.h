#pragma once
// How a feature takes its place in the main scene: the screens are placed first
// (MainSceneScreens.h), then every feature's fill runs, in the order of the list, and builds
// its panels into the places it owns (the coin counter, the power bar, the upgrade menu, the
// finish bar, the reward counter, ...). Each fill is declared in its feature's own header and
// named in MainSceneFills.cpp; nothing else needs to change to add one.

#include <functional>
#include <vector>

#include "game/content/MainSceneScreens.h"
#include "game/content/MainSceneSettings.h"

/// One feature's part of the main scene: fills its places among `screens`.
using MainSceneFill = std::function<void(const MainSceneScreens& screens, const MainSceneSettings& settings)>;

/// The fill of every feature, in the order they run.
const std::vector<MainSceneFill>& MainSceneFills();
