#pragma once
// The three kinds of car of the traffic, as ready-made assets: a short yellow hatchback, a
// long red sedan with a boot, and a tall white-and-blue van.

#include <vector>

#include "game/gameplay/traffic/CarAsset.h"

namespace CarAssets {

/// A short two-box car with a steep rear hatch.
CarAsset Hatchback();
/// A long, low three-box car with a boot.
CarAsset Sedan();
/// A tall one-box delivery van with closed cargo sides.
CarAsset Van();
/// The three kinds above, in that order.
std::vector<CarAsset> All();

}  // namespace CarAssets
