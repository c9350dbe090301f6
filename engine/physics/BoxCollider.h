#pragma once
// A box collider: centre and full size in the object's local space.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    /// Local centre of the box.
    glm::vec3 Center() const { return center; }
    /// Moves the shape's centre (local); applies from the next step or query.
    void SetCenter(const glm::vec3& value);
    /// Full size of the box along each local axis, before the object's scale.
    glm::vec3 Size() const { return size; }
    /// Sets the full size; applies from the next step or query.
    void SetSize(const glm::vec3& value);

    /// The geometry as set on this collider.
    ColliderShape Shape() const override;

private:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

}  // namespace engine
