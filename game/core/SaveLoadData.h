#pragma once
// The saved tree: all of the player's progress. Every leaf is a StoredValue, so changing any
// leaf asks for a save. The tree is built once per run and never copied or replaced.

#include <deque>
#include <utility>

#include "game/core/StoredValue.h"
#include "game/core/UpgradeType.h"

/// Level and price of one upgrade.
class UpgradeData {
public:
    /// The upgrade's level, 0 .. PlayerStats::MaxUpgradeLevel.
    StoredValue<int> Level{0};
    /// The price of the next purchase.
    StoredValue<int> Cost{100};
};

/// The upgrades by type, kept in insertion order (the order the save document lists them).
/// Entries never move, so references to them and their stored values stay valid.
class UpgradeMap {
public:
    using Entry = std::pair<const UpgradeType, UpgradeData>;

    /// The entry of `type`, added at the end with defaults if missing.
    UpgradeData& operator[](UpgradeType type);
    /// The entry of `type`, or nullptr.
    UpgradeData* Find(UpgradeType type);
    /// The entry of `type`, or nullptr.
    const UpgradeData* Find(UpgradeType type) const;
    /// Number of entries.
    std::size_t Count() const { return entries.size(); }
    /// Entries in insertion order.
    std::deque<Entry>::iterator begin() { return entries.begin(); }
    std::deque<Entry>::iterator end() { return entries.end(); }
    std::deque<Entry>::const_iterator begin() const { return entries.begin(); }
    std::deque<Entry>::const_iterator end() const { return entries.end(); }

private:
    std::deque<Entry> entries;
};

/// The player's progress in the game.
class GameData {
public:
    /// Fills Upgrades with Mass, Power and Size, in that order.
    GameData();
    /// The player's level number: 1 for the first level, one more per won level, no upper bound.
    StoredValue<int> Level{1};
    /// The coin balance.
    StoredValue<int> Coins{0};
    /// Upgrade levels and prices.
    UpgradeMap Upgrades;
};

/// The sound and vibration switches.
class SettingsData {
public:
    /// Sound on or off.
    StoredValue<bool> SoundEnabled{true};
    /// Vibration on or off.
    StoredValue<bool> VibrationEnabled{true};
};

/// The root of the saved tree.
class SaveLoadData {
public:
    /// Progress.
    GameData Game;
    /// Switches.
    SettingsData Settings;
};
