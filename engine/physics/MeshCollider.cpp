/*
 * Points sit in a shared, constant vector: Shape() hands it out without copying, and SetPoints
 * swaps in a new one, leaving earlier shapes unchanged.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

const std::vector<glm::vec3>& MeshCollider::Points() const { return *points; }

void MeshCollider::SetPoints(std::vector<glm::vec3> value) {
    points = std::make_shared<const std::vector<glm::vec3>>(std::move(value));
    ShapeChanged();
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::ConvexMesh;
    s.points = points;
    return s;
}

}  // namespace engine
