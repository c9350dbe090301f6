/*
 * Each setter stores its value first and calls ShapeChanged last, so a world that is told of the
 * change and asks for Shape() already gets the new geometry.
 */
#include "engine/physics/AxialCollider.h"

namespace engine {

void AxialCollider::SetCenter(const glm::vec3& value) {
    center = value;
    ShapeChanged();
}

void AxialCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void AxialCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

void AxialCollider::SetDirection(ShapeAxis value) {
    direction = value;
    ShapeChanged();
}

ColliderShape AxialCollider::Shape() const {
    ColliderShape s;
    s.kind = kind;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.axis = direction;
    return s;
}

}  // namespace engine
