#pragma once
// Counters of the level being played. Never saved: the level controller sets them to 0 on
// the first frame of every level scene. They belong to the run: each reads and writes the
// current run's value (a new run starts at 0), and reads and assigns like the number it holds.

#include "engine/core/RunState.h"

class PlayerStats {
    struct Counters {
        float bonusMultiplier = 0.0f;
        int collectedCoins = 0;
        int crashedCars = 0;
    };

    /// One counter of the current run.
    template <class V, V Counters::*Member>
    class Counter {
    public:
        operator V() const { return engine::RunLocal<Counters>().*Member; }
        Counter& operator=(V value) {
            engine::RunLocal<Counters>().*Member = value;
            return *this;
        }
        Counter& operator+=(V value) {
            engine::RunLocal<Counters>().*Member += value;
            return *this;
        }
        Counter(const Counter&) = delete;
        Counter& operator=(const Counter&) = delete;
        constexpr Counter() = default;
    };

public:
    /// The highest upgrade level; an upgrade at this level can no longer be bought.
    static constexpr int MaxUpgradeLevel = 20;
    /// The multiplier of the finish segment the wheel reached.
    static inline Counter<float, &Counters::bonusMultiplier> BonusMultiplier;
    /// Coins picked up during the level.
    static inline Counter<int, &Counters::collectedCoins> CollectedCoins;
    /// Cars broken during the level.
    static inline Counter<int, &Counters::crashedCars> CrashedCars;
};
