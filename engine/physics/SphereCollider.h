#pragma once
// A sphere collider: centre and radius in the object's local space.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    /// Local centre of the sphere.
    glm::vec3 Center() const { return center; }
    /// Moves the shape's centre (local); applies from the next step or query.
    void SetCenter(const glm::vec3& value);
    /// Radius before the object's scale (the largest scale axis applies).
    float Radius() const { return radius; }
    /// Sets the radius; applies from the next step or query.
    void SetRadius(float value);

    /// The geometry as set on this collider.
    ColliderShape Shape() const override;

private:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
};

}  // namespace engine
