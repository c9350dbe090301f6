#pragma once
// A convex mesh collider: the convex hull of a set of local points (a mesh's vertices).

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    /// The local points whose convex hull is the collider.
    const std::vector<glm::vec3>& Points() const;
    /// Sets the points (at least four, not all in one plane, for a solid hull).
    void SetPoints(std::vector<glm::vec3> value);
    /// Always true: only convex hulls collide with moving bodies here.
    bool Convex() const { return true; }

    /// The geometry as set on this collider.
    ColliderShape Shape() const override;

private:
    std::shared_ptr<const std::vector<glm::vec3>> points = std::make_shared<const std::vector<glm::vec3>>();
};

}  // namespace engine
