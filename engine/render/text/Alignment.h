#pragma once
// One of the nine points of a box (corners, edge middles, centre): where a text block or a
// row of laid-out children sits inside the box it is given.

#include <glm/vec2.hpp>

namespace engine {

/// Nine anchor points of a box, read row by row from the top.
enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

/// The alignment as fractions of the box, y up: (0, 1) for UpperLeft, (0.5, 0.5) for the centre.
inline glm::vec2 AlignmentFraction(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

}  // namespace engine
