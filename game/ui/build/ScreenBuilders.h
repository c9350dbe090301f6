#pragma once
// Builds the panels of the screen UI, each under a given parent, wired to its own buttons.
// The main scene's content builder puts them together and hands them to the screen hub.

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/ui/LevelUI.h"
#include "game/ui/LoseUI.h"
#include "game/ui/PerfectTextController.h"
#include "game/ui/PopUpTextController.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/WinUI.h"

namespace Norvex::UI {

/// The level header across the top: the level plate and the restart button.
LevelUI* BuildLevelHeader(engine::Transform* parent);
/// The win screen (hidden at start): title, stars, a place for the reward, the continue button.
/// `effect` is played when it shows (may be null).
WinUI* BuildWinScreen(engine::Transform* parent, engine::ParticleSystem* effect);
/// The lose screen (hidden at start): title and the restart button.
LoseUI* BuildLoseScreen(engine::Transform* parent);
/// The settings gear in the top-left corner and its closed panel of two toggles below it.
SettingsUI* BuildSettings(engine::Transform* parent);
/// The praise word over the road (hidden between words).
PerfectTextController* BuildPraise(engine::Transform* parent);
/// The pop-up message label (transparent between messages).
PopUpTextController* BuildPopUp(engine::Transform* parent);

/// Name of the place inside the win screen kept for the reward counter.
inline constexpr const char* RewardPlaceName = "RewardWinUI";

}  // namespace Norvex::UI
