#pragma once
// The stars of the win screen count the share of the level's cars the player wrecked: all of
// them earn every star, and each star below that stands for an equal share of the cars. A
// level without cars has nothing to miss and earns every star.

#include <algorithm>

namespace Norvex::UI {

/// Stars out of `starCount` for `wrecked` of `cars` cars: floor(starCount x wrecked / cars).
inline int StarsForWreckedCars(int wrecked, int cars, int starCount) {
    if (starCount <= 0) return 0;
    if (cars <= 0) return starCount;
    const int share = std::clamp(wrecked, 0, cars);
    return starCount * share / cars;
}

}  // namespace Norvex::UI
