#pragma once
// Base of the colliders shaped around one local axis (capsules and cylinders): a centre, a
// radius, a length along the axis and the axis itself.

#include "engine/physics/Collider.h"

namespace engine {

class AxialCollider : public Collider {
public:
    /// Local centre.
    glm::vec3 Center() const { return center; }
    /// Moves the shape's centre (local); applies from the next step or query.
    void SetCenter(const glm::vec3& value);
    /// Radius before the object's scale (the larger of the two cross axes' scales applies).
    float Radius() const { return radius; }
    /// Sets the radius; applies from the next step or query.
    void SetRadius(float value);
    /// Full length along the axis before the object's scale (a capsule's includes its caps).
    float Height() const { return height; }
    /// Sets the length along the axis; applies from the next step or query.
    void SetHeight(float value);
    /// Local axis the shape runs along.
    ShapeAxis Direction() const { return direction; }
    /// Sets the local axis; applies from the next step or query.
    void SetDirection(ShapeAxis value);

    /// The geometry as set on this collider.
    ColliderShape Shape() const override;

protected:
    AxialCollider(ColliderShape::Kind kind, float height) : kind(kind), height(height) {}

private:
    ColliderShape::Kind kind;
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height;
    ShapeAxis direction = ShapeAxis::Y;
};

}  // namespace engine
