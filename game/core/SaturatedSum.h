#pragma once
// Sums of counts the game only ever adds to (coins): a balance a save can hold at the top of
// an int stays there instead of wrapping (undefined behaviour) into a negative balance.

#include <limits>

/// a + b, held at the limits of an int.
constexpr int SaturatedSum(int a, int b) {
    if (b > 0 && a > std::numeric_limits<int>::max() - b) return std::numeric_limits<int>::max();
    if (b < 0 && a < std::numeric_limits<int>::min() - b) return std::numeric_limits<int>::min();
    return a + b;
}
