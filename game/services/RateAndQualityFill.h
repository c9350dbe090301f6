#pragma once
// The rate prompt and the adaptive quality in the main scene.

#include "game/content/MainSceneScreens.h"
#include "game/content/MainSceneSettings.h"

/// The rate prompt's card over the screens with the helper that opens it, and the adaptive
/// quality that picks the rendering preset after the first level load.
void FillRateAndQuality(const MainSceneScreens& screens, const MainSceneSettings& settings);
