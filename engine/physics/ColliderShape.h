#pragma once
// Plain description of a collider's geometry in its object's local space, before the
// object's scale is applied. The physics world turns it into a simulation shape.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Bounds.h"

namespace engine {

/// Local axis of a capsule or cylinder.
enum class ShapeAxis { X = 0, Y = 1, Z = 2 };

/// A collider's geometry: one of the five kinds and the values that kind uses.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Cylinder, ConvexMesh };

    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};       // local offset of the shape's centre
    glm::vec3 size{1.0f};         // box: full size per axis
    float radius = 0.5f;          // sphere, capsule, cylinder
    float height = 1.0f;          // capsule (caps included), cylinder: full length along `axis`
    ShapeAxis axis = ShapeAxis::Y;  // capsule, cylinder
    std::shared_ptr<const std::vector<glm::vec3>> points;  // convex mesh: local vertices

    /// World-space box around the shape placed at `localToWorld` (scale included).
    Bounds WorldBounds(const glm::mat4& localToWorld) const;
    /// Volume after scaling by `scale` (absolute values); weighs colliders of one body.
    float Volume(const glm::vec3& scale) const;
};

}  // namespace engine
