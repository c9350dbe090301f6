#pragma once
// What the physics world keeps per body, collider and joint while they take part in the
// simulation. Records live from a component's OnEnable to its OnDisable; the Bullet objects
// they own never outlive them.

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/detail/BodyPool.h"

namespace engine {
class Collider;
class GameObject;
class FixedJoint;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::detail {

/// A component's transform without the out-of-line call (hot loops of the step).
template <class C>
inline Transform& TransformOf(const C& component) {
    return component.GetGameObject().GetTransform();
}

class WorldImpl;
struct BodyRecord;
struct ColliderRecord;
struct JointRecord;

/// Identifies a pair of colliders by their instance ids, the smaller first.
struct PairKey {
    std::uint64_t lo = 0;  // the smaller instance id
    std::uint64_t hi = 0;  // the larger one
    /// Same pair.
    bool operator==(const PairKey& o) const { return lo == o.lo && hi == o.hi; }
    /// Orders pairs, for exits in a fixed order.
    bool operator<(const PairKey& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
};

/// Hash of a pair key for the pair table.
struct PairKeyHash {
    /// Mixes both ids.
    std::size_t operator()(const PairKey& k) const {
        return static_cast<std::size_t>(k.lo * 0x9E3779B97F4A7C15ull ^ (k.hi + 0x632BE59BD9B4E019ull + (k.lo << 6)));
    }
};

/// What a Bullet collision object stands for; stored as its user pointer.
struct ObjectTag {
    BodyRecord* body = nullptr;        // the body it moves with; nullptr for a static collider
    ColliderRecord* single = nullptr;  // its only collider; nullptr when children map through body->solids
    std::uint32_t layerBits = 0;       // layers of its colliders
    std::uint32_t maskBits = 0;        // layers they collide with
    bool isStatic = false;             // a static collider's own object
    bool isTrigger = false;            // a trigger's own object
};

/// One collider taking part in the simulation.
struct ColliderRecord {
    WorldImpl* world = nullptr;                  // the world that keeps it
    Collider* collider = nullptr;                // the component
    const GameObject* owner = nullptr;           // the collider's object
    std::uint64_t id = 0;                        // the collider's instance id (pair keys)
    BodyRecord* body = nullptr;                  // the body it belongs to, or nullptr (static)
    ColliderShape geometry;                      // geometry the shape was built from
    std::unique_ptr<btCollisionShape> shape;     // scaled simulation shape
    std::unique_ptr<btCollisionObject> object;   // own object: static colliders and triggers
    ObjectTag tag;                               // tag of the own object
    btTransform localPose = btTransform::getIdentity();  // shape frame in the body's object frame (world when static)
    glm::vec3 scale{1.0f};                       // lossy scale the shape was built with
    std::uint64_t versionSeen = 0;               // transform version when the pose was last taken
    const Transform* parentSeen = nullptr;       // parent of its transform then
    std::vector<PairKey> pairs;                  // pairs in contact now
    std::size_t index = 0;                       // slot in the world's collider list
    int layer = 0;                               // its object's layer as applied
    bool isTrigger = false;                      // trigger flag the record was built with
    bool inWorld = false;                        // own object added to the Bullet world
    bool dirty = false;                          // queued for the next flush
    bool shapeDirty = true;                      // shape must be rebuilt
    bool onBodyObject = false;                   // sits on the body's own object
};

/// One rigid body taking part in the simulation.
struct BodyRecord {
    WorldImpl* world = nullptr;                  // the world that keeps it
    Rigidbody* body = nullptr;                   // the component
    const GameObject* owner = nullptr;           // the component's object
    PooledBody rb;                               // the Bullet body (in the world unless parked)
    std::unique_ptr<btCompoundShape> compound;   // made when the body has several solid colliders
    ObjectTag tag;                               // tag of the Bullet body
    std::vector<ColliderRecord*> solids;         // solid colliders; compound child i is solids[i]
    std::vector<ColliderRecord*> triggers;       // trigger colliders moving with the body
    std::vector<JointRecord*> joints;            // joints that hold this body (either side)
    JointRecord* holder = nullptr;               // while parked: the joint that holds it
    btTransform principal = btTransform::getIdentity();  // centre-of-mass frame in the object frame
    btTransform principalInverse = btTransform::getIdentity();  // the object frame in the centre-of-mass frame
    btVector3 unitInertia{1.0f / 6.0f, 1.0f / 6.0f, 1.0f / 6.0f};  // inertia per kilogram
    btVector3 velocityBefore{0, 0, 0};           // velocity before the running step
    btTransform writtenPose = btTransform::getIdentity();  // Bullet pose its transform shows
    std::uint64_t versionSeen = 0;               // transform version its pose matches
    const Transform* parentSeen = nullptr;       // parent of its transform then
    std::size_t index = 0;                       // slot in the world's body list
    int bodyDepth = 0;                           // registered bodies above this one
    bool kinematic = false;                      // flag as applied to Bullet
    bool inWorld = false;                        // in the Bullet world
    bool parked = false;                         // held still by a kinematic body: out of the solver
    bool dirty = false;                          // queued for the next flush
    bool shapeDirty = true;                      // shape and mass must be rebuilt
    bool movedThisStep = false;                  // its transform moved by game code before this step
    bool activeBefore = false;                   // awake when the step began
    bool written = false;                        // pose written back this step
    bool childColliders = false;                 // some solid sits on another object than the body
};

/// One fixed joint taking part in the simulation.
struct JointRecord {
    WorldImpl* world = nullptr;                  // the world that keeps it
    FixedJoint* joint = nullptr;                 // the component
    BodyRecord* a = nullptr;                     // the joint's own body
    BodyRecord* b = nullptr;                     // the connected body; nullptr for the world
    std::unique_ptr<btFixedConstraint> constraint;  // made once both bodies are known
    btJointFeedback feedback{};                  // what the solver applied in the last step
    btTransform relPose = btTransform::getIdentity();  // a's object frame in b's object frame (world when b is nullptr)
    glm::vec3 force{0.0f};                       // on a, last step
    glm::vec3 torque{0.0f};                      // on a about the anchor, last step
    std::size_t index = 0;                       // slot in the world's joint list
    bool resolved = false;                       // bodies found; the joint can act
    bool captured = false;                       // relPose taken
    bool inWorld = false;
    bool collisionOff = true;                    // collisions between a and b disabled as added
    bool dirty = false;                          // queued for the next flush
    bool broken = false;                         // over a limit: waits to be destroyed
};

}  // namespace engine::detail
