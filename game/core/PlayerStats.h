#pragma once
// Counters of the level being played. Never saved: the level controller sets them to 0 on
// the first frame of every level scene.

class PlayerStats {
public:
    /// The highest upgrade level; an upgrade at this level can no longer be bought.
    static constexpr int MaxUpgradeLevel = 20;
    /// The multiplier of the finish segment the wheel reached.
    static inline float BonusMultiplier = 0.0f;
    /// Coins picked up during the level.
    static inline int CollectedCoins = 0;
    /// Cars broken during the level.
    static inline int CrashedCars = 0;
};
