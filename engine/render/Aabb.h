#pragma once
// Axis-aligned box: mesh extents, renderer bounds for culling and shadow fitting.

#include <algorithm>
#include <limits>

#include <glm/glm.hpp>

namespace engine {

struct Aabb {
    /// Lowest corner (empty: above the highest).
    glm::vec3 min{std::numeric_limits<float>::max()};
    /// Highest corner.
    glm::vec3 max{-std::numeric_limits<float>::max()};

    /// True until a point has been added.
    bool IsEmpty() const { return min.x > max.x; }
    /// The middle of the box.
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    /// Full size along each axis.
    glm::vec3 Size() const { return max - min; }
    /// Grows the box to hold `p`.
    void Encapsulate(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    /// The box that holds this box moved by `m` (a rigid or scaled placement).
    Aabb Transformed(const glm::mat4& m) const {
        Aabb out;
        if (IsEmpty()) return out;
        for (int i = 0; i < 8; ++i) {
            glm::vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
            out.Encapsulate(glm::vec3(m * glm::vec4(corner, 1.0f)));
        }
        return out;
    }
};

}  // namespace engine
