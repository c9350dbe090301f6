#pragma once
// The sound of the main scene: the game's sounds rendered and played, and the listeners that
// give every moment of play its sound.

#include "game/content/MainSceneScreens.h"
#include "game/content/MainSceneSettings.h"

/// One object with GameAudio (holding the settings' sounds) and the sound listeners.
void FillSound(const MainSceneScreens& screens, const MainSceneSettings& settings);
