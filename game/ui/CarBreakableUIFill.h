#pragma once
// The destruction display in the main scene: a column at the left side of the screen where
// the icons of broken-off car parts slide down.

#include "engine/core/Transform.h"
#include "game/content/MainSceneScreens.h"
#include "game/content/MainSceneSettings.h"
#include "game/ui/CarBreakableUI.h"

/// Side of a part icon, UI units.
inline constexpr float CarBreakableIconSize = 90.0f;
/// Copies of the icon in its pool (more than ever slide at once).
inline constexpr int CarBreakableIconPoolSize = 12;

/// Makes the pooled icon template: a rounded plate with the part's picture on it.
CarBreakablePartUI* MakeCarBreakablePartUIAsset(float side = CarBreakableIconSize);
/// Builds the column under `parent` with the display on it and makes the icon's pool (the
/// PoolManager must exist by then, or no icon ever shows).
CarBreakableUI* BuildCarBreakableUI(engine::Transform& parent);
/// The destruction display under the screen hub's UI holder.
void FillCarBreakableUI(const MainSceneScreens& screens, const MainSceneSettings& settings);
