#pragma once
// The three upgrades coins can buy. The numbers are part of the saved data's meaning.

#include <cstdint>
#include <optional>
#include <string_view>

/// Which upgrade: the wheel's mass, the slingshot's power, the wheel's size.
enum class UpgradeType : std::int32_t { Mass = 0, Power = 1, Size = 2 };

/// The name the save document uses for an upgrade ("Mass", "Power", "Size").
std::string_view UpgradeTypeName(UpgradeType type);
/// The upgrade of that name, or nothing for a name the game does not know.
std::optional<UpgradeType> UpgradeTypeFromName(std::string_view name);
