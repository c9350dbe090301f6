#pragma once
// Turns a collider's geometry and its object's scale into a Bullet shape.

#include <memory>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "engine/physics/ColliderShape.h"

namespace engine::detail {

/// The Bullet shape for `geometry` scaled by `scale`, centred on the shape's own frame (the
/// centre offset is left to the caller's placement). Never null: degenerate sizes are clamped.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& geometry, const glm::vec3& scale);

/// Radius of the largest sphere around the shape frame's origin that stays inside the shape;
/// sizes the sweep of continuous collision detection.
float InnerRadius(const btCollisionShape& shape);

}  // namespace engine::detail
