#pragma once
// What a collision callback is told: the other collider and body, the contact points and
// the speed of the impact. Valid only while the callback runs.

#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One point where two colliders touch.
struct ContactPoint {
    glm::vec3 point{0.0f};   // world position, midway between the two surfaces
    glm::vec3 normal{0.0f};  // unit normal pointing from the other collider toward this one
    float separation = 0.0f; // distance between the surfaces; negative while they overlap
    Collider* thisCollider = nullptr;   // the collider of the object being told
    Collider* otherCollider = nullptr;  // the collider it touches
};

/// A contact between the receiver's collider and another one.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body; nullptr for a static collider
    std::vector<ContactPoint> contacts;  // empty for an exit
    glm::vec3 relativeVelocity{0.0f};    // the receiver's body velocity minus the other's, before the step
    glm::vec3 impulse{0.0f};             // total impulse the solver applied to the receiver this step

    /// The other collider's object.
    GameObject& GetGameObject() const;
    /// The other collider's transform.
    Transform& GetTransform() const;
    /// Number of contact points.
    int ContactCount() const { return static_cast<int>(contacts.size()); }
    /// Contact point `i` (0 <= i < ContactCount()).
    const ContactPoint& GetContact(int i) const { return contacts[static_cast<std::size_t>(i)]; }
};

}  // namespace engine
