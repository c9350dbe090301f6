#pragma once
// The pictures of the three upgrades, painted in code at first use and shared after: a
// kettlebell for Mass, a lightning bolt for Power, a wheel with outward arrows for Size.
// White, so the button tints them.

#include <memory>

#include "engine/ui/Sprite.h"
#include "game/core/UpgradeType.h"

/// The icon of `type`.
std::shared_ptr<engine::Sprite> UpgradeIcon(UpgradeType type);
