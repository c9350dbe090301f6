#pragma once
// Builds the reward of the win screen into its place: the bonus multiplier on its own plate
// at the left, the coin icon and the counting reward at the right.

#include "engine/ui/RectTransform.h"
#include "game/economy/RewardWinUI.h"

/// The reward panel filling `place` (a place inside the win screen).
RewardWinUI* BuildRewardWinUI(engine::RectTransform* place);
