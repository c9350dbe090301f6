/*
 * Shape() builds a new description from the stored fields on each call, tagged Cylinder so that
 * the bounds and volume treat the ends as flat. Setters call ShapeChanged last, once the field
 * holds its new value.
 */
#include "engine/physics/CylinderCollider.h"

namespace engine {

void CylinderCollider::SetCenter(const glm::vec3& value) {
    center = value;
    ShapeChanged();
}

void CylinderCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CylinderCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

void CylinderCollider::SetDirection(ShapeAxis value) {
    direction = value;
    ShapeChanged();
}

ColliderShape CylinderCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Cylinder;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.axis = direction;
    return s;
}

}  // namespace engine
