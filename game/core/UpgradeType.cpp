/*
 * Maps upgrades to their saved names and back, with the switch as the single list of spellings.
 */
#include "game/core/UpgradeType.h"

std::string_view UpgradeTypeName(UpgradeType type) {
    switch (type) {
        case UpgradeType::Mass: return "Mass";
        case UpgradeType::Power: return "Power";
        case UpgradeType::Size: return "Size";
    }
    // Reached only by a number outside the enum.
    return "";
}

std::optional<UpgradeType> UpgradeTypeFromName(std::string_view name) {
    for (UpgradeType type : {UpgradeType::Mass, UpgradeType::Power, UpgradeType::Size})
        if (UpgradeTypeName(type) == name) return type;
    return std::nullopt;
}
