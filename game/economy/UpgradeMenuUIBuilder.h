#pragma once
// Builds the upgrade menu into its place along the bottom of the screen: three buttons side
// by side (Mass, Power, Size), each with its level, icon, name and price.

#include "engine/ui/RectTransform.h"
#include "game/economy/UpgradeMenuUI.h"

/// The upgrade menu filling `place` (hidden until a level from its first level on loads).
UpgradeMenuUI* BuildUpgradeMenuUI(engine::RectTransform* place);
