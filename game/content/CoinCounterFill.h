#pragma once
// The coin counter's look in its place, top right: a plate with the coin icon and the
// balance text ("CoinsUI/CoinImage", "CoinsUI/CoinsText"). The counter's behaviour comes with
// the coin feature, whose builder takes this fill over.

#include "game/content/MainSceneScreens.h"
#include "game/content/MainSceneSettings.h"

/// Builds the coin counter's plate, icon and text into `screens.coinsPlace`.
void FillCoinCounter(const MainSceneScreens& screens, const MainSceneSettings& settings);
