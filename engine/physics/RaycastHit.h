#pragma once
// The nearest hit of a ray cast.

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// Where a ray met a collider. The pointers are valid until the collider is destroyed.
struct RaycastHit {
    glm::vec3 point{0.0f};   // world position of the hit
    glm::vec3 normal{0.0f};  // surface normal at the hit, facing the ray's origin
    float distance = 0.0f;   // from the ray's origin to the hit
    Collider* collider = nullptr;    // the collider hit
    Rigidbody* rigidbody = nullptr;  // its body, or nullptr for a static collider

    /// The transform of the collider hit.
    Transform& GetTransform() const;
};

}  // namespace engine
