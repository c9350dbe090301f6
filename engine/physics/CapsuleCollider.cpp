/*
 * Setters store the value before calling ShapeChanged. Shape() copies the fields into a fresh
 * ColliderShape tagged Capsule and leaves size and points at their defaults, since the bounds and
 * volume of that kind never read them.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

void CapsuleCollider::SetCenter(const glm::vec3& value) {
    center = value;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(ShapeAxis value) {
    direction = value;
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.axis = direction;
    return s;
}

}  // namespace engine
