#pragma once
// An axis-aligned rectangle of the UI: a corner and a size, y up.

#include <glm/vec2.hpp>

namespace engine {

/// A rectangle given by its bottom-left corner and its size.
struct UiRect {
    glm::vec2 min{0.0f};   // bottom-left corner
    glm::vec2 size{0.0f};  // width and height

    /// Top-right corner.
    glm::vec2 Max() const { return min + size; }
    /// Middle point.
    glm::vec2 Center() const { return min + size * 0.5f; }
    /// True when `p` lies inside or on the edge.
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
};

}  // namespace engine
