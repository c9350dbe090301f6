/*
 * Keeps a sphere's local centre and radius; both setters store first, then report the change
 * through ShapeChanged().
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetCenter(const glm::vec3& value) {
    center = value;
    ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
    // Fields a sphere does not use, such as size and height, keep their ColliderShape defaults.
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

}  // namespace engine
