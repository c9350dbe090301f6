#pragma once
// The car kinds the game ships, read from content/cars/ as the levels read them, so the
// traffic tests drive exactly the cars a player meets.

#include <filesystem>
#include <string>
#include <vector>

#include "game/content/CarAssetReader.h"
#include "game/content/ContentFolder.h"

namespace ShippedCars {

inline CarAsset Read(const std::string& kind) {
    return ReadCarAssetFile(ContentFolder(std::filesystem::path(ROADWRECK_SOURCE_DIR) / "content"), "cars/" + kind + ".json");
}
/// The short two-box car with a steep rear hatch.
inline CarAsset Hatchback() { return Read("hatchback"); }
/// The long, low three-box car with a boot.
inline CarAsset Sedan() { return Read("sedan"); }
/// The tall one-box delivery van.
inline CarAsset Van() { return Read("van"); }
/// The three kinds, in that order.
inline std::vector<CarAsset> All() { return {Hatchback(), Sedan(), Van()}; }

}  // namespace ShippedCars
