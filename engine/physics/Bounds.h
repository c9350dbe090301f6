#pragma once
// Axis-aligned box in world space, as colliders report their extent.

#include <glm/glm.hpp>

namespace engine {

/// An axis-aligned box given by its centre and half extents.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    /// Smallest corner.
    glm::vec3 Min() const { return center - extents; }
    /// Largest corner.
    glm::vec3 Max() const { return center + extents; }
    /// Full size along each axis.
    glm::vec3 Size() const { return extents * 2.0f; }
    /// True when `p` lies inside or on the box.
    bool Contains(const glm::vec3& p) const {
        const glm::vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    /// True when the two boxes overlap or touch.
    bool Intersects(const Bounds& other) const {
        const glm::vec3 d = glm::abs(other.center - center);
        const glm::vec3 e = extents + other.extents;
        return d.x <= e.x && d.y <= e.y && d.z <= e.z;
    }
    /// The box from two corners.
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
};

}  // namespace engine
