/*
 * Looks upgrades up by walking a short deque, which keeps insertion order without a separate
 * index.
 */
#include "game/core/SaveLoadData.h"

#include <tuple>

UpgradeData& UpgradeMap::operator[](UpgradeType type) {
    if (UpgradeData* found = Find(type)) return *found;
    // Builds the entry in place, with no UpgradeData copied or moved; growing a deque at its end
    // keeps references to older entries valid.
    return entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(type), std::forward_as_tuple()).second;
}

UpgradeData* UpgradeMap::Find(UpgradeType type) {
    for (Entry& entry : entries)
        if (entry.first == type) return &entry.second;
    return nullptr;
}

const UpgradeData* UpgradeMap::Find(UpgradeType type) const {
    for (const Entry& entry : entries)
        if (entry.first == type) return &entry.second;
    return nullptr;
}

GameData::GameData() {
    // The lookup alone adds the missing entry.
    for (UpgradeType type : {UpgradeType::Mass, UpgradeType::Power, UpgradeType::Size}) Upgrades[type];
}
