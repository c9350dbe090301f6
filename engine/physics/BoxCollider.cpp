/*
 * Keeps a box's local centre and size, and builds a fresh ColliderShape from them whenever Shape()
 * is called.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetCenter(const glm::vec3& value) {
    center = value;
    ShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& value) {
    size = value;
    // Called after the store, so a Shape() call from here on already returns the new size.
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center;
    s.size = size;
    return s;
}

}  // namespace engine
