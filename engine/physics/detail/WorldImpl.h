#pragma once
// The Bullet world behind PhysicsWorld: the records of every body, collider and joint, the
// lazy flush that turns component changes into Bullet objects, the step pipeline and queries.
// Engine-internal: the game reaches physics through the components and Physics.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/Records.h"

namespace engine {
class Component;
}

namespace engine::detail {

/// Lets broadphase pairs through by the layer matrix; drops static-static pairs and the
/// pairs between a body and its own triggers.
class LayerFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

class WorldImpl {
public:
    /// Friction of every collider: Bullet multiplies the two, so sqrt(0.6) gives 0.6 a pair.
    static constexpr float DefaultFriction = 0.7745967f;
    /// Angular sleep speed (radians per second) per unit of the linear sleep threshold.
    static constexpr float AngularSleepRatio = 4.0f / 3.0f;
    /// Lightest mass a dynamic body can have.
    static constexpr float MinMass = 1e-7f;
    /// A dynamic body's transform is rewritten once it has moved this far (units, or the
    /// change of a rotation axis) from what the transform shows.
    static constexpr float WriteTolerance = 1e-5f;

    WorldImpl();
    ~WorldImpl();
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    /// The world a record belongs to.
    static WorldImpl& Of(const ColliderRecord& r) { return *r.world; }
    static WorldImpl& Of(const BodyRecord& r) { return *r.world; }
    static WorldImpl& Of(const JointRecord& r) { return *r.world; }
    /// The body component a collider record moves with, or nullptr.
    static Rigidbody* BodyOf(const ColliderRecord& r);

    // ---- components joining and leaving (from their OnEnable / OnDisable) ----
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    /// The collider's shape or trigger flag changed.
    void ColliderChanged(Collider& collider);
    void AddJoint(FixedJoint& joint);
    void RemoveJoint(FixedJoint& joint);
    /// The joint's connected body or collision flag changed; with `placementChanged` the
    /// held placement is taken anew.
    void JointChanged(FixedJoint& joint, bool placementChanged);

    // ---- body settings, applied at once ----
    /// Mass, drags, gravity, freezes, detection mode, sleep threshold.
    void ApplyBodySettings(BodyRecord& b);
    void SetKinematic(BodyRecord& b, bool kinematic);
    /// The velocity a parked body moves with (its holder's).
    btVector3 ParkedVelocity(const BodyRecord& b) const;

    // ---- world settings ----
    glm::vec3 Gravity() const { return gravity; }
    void SetGravity(const glm::vec3& g);
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    bool QueriesHitTriggers() const { return queriesHitTriggers; }
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers = value; }

    // ---- stepping and queries ----
    /// One physics step of `dt` seconds: sync, simulate, write back, joint breaks, callbacks.
    void Step(float dt);
    /// Applies pending component changes to the Bullet world.
    void Flush();
    /// Takes every transform moved by game code into the Bullet world, as a step begins.
    void SyncTransforms();
    /// Nearest hit along a ray; see Physics::Raycast.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* hit);
    /// Counts for tests, benchmarks and overlays.
    PhysicsStats Stats() const;

    btDiscreteDynamicsWorld& Bullet() { return *world; }

private:
    // registration helpers
    BodyRecord* NearestBody(const Collider& c) const;
    void AttachCollider(ColliderRecord& c);
    void DetachCollider(ColliderRecord& c);
    void RecomputeDepths(const Transform& root);
    void MarkDirty(BodyRecord& b);
    void MarkDirty(ColliderRecord& c);
    void MarkDirty(JointRecord& j);
    template <class T>
    static void Unqueue(std::vector<T*>& queue, T* item);

    // flush helpers
    void FlushCollider(ColliderRecord& c);
    void ResolveJoint(JointRecord& j);
    void UnresolveJoint(JointRecord& j);
    void FlushBody(BodyRecord& b);
    void BuildBodyShape(BodyRecord& b);
    JointRecord* FindHolder(const BodyRecord& b) const;
    float InnerRadiusOf(const BodyRecord& b) const;
    void AddToWorld(BodyRecord& b);
    void RemoveFromWorld(BodyRecord& b);
    void UpdateConstraint(JointRecord& j);
    void RemoveConstraint(JointRecord& j);
    void BuildOwnObject(ColliderRecord& c);
    void RemoveOwnObject(ColliderRecord& c);
    std::uint32_t MaskOfLayer(int layer) const { return layerMasks[layer & 31]; }

    // step helpers
    void SyncBodies();
    void SyncColliderPoses(BodyRecord& b, const btTransform& objectPose, bool bodyMoved);
    void SyncStatics();
    void SyncParked();
    void WakePartners(BodyRecord& b);
    void WriteBack();
    struct ParentCache {
        const Transform* parent = nullptr;
        glm::mat4 inverse{1.0f};
        glm::quat turnInverse{1.0f, 0.0f, 0.0f, 0.0f};
    };
    void WriteBody(BodyRecord& b, ParentCache* cache);
    void FollowTriggers(BodyRecord& b, const btTransform& objectPose);
    void CheckJoints();
    void DeliverEvents();
    void DeliverExitsNow(std::vector<ContactEvent> exits);
    btTransform ColliderFrame(const ColliderRecord& c) const;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    LayerFilter filter;
    btCompoundShape noShape;  // the shape of every body without a solid collider (it never gets children)

    BodyPool bodyPool;  // before the records: it outlives their bodies
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<JointRecord>> joints;
    std::vector<BodyRecord*> dirtyBodies;
    std::vector<ColliderRecord*> dirtyColliders;
    std::vector<JointRecord*> dirtyJoints;

    struct Break {
        Ref<FixedJoint> joint;
        float force;
    };
    std::vector<Break> breaks;
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;
    std::vector<ColliderRecord*> rehome;
    std::vector<BodyRecord*> deeper;      // bodies below other bodies, written after them  // colliders found under another body while syncing  // freed at the end of a flush
    ContactTracker contacts;
    // DeliverEvents' lists, kept from step to step so that a step allocates nothing.
    std::vector<ContactEvent> deliveredScratch;
    std::vector<Break> brokenScratch;
    std::vector<Ref<Component>> breakTargets;
    bool delivering = false;

    std::uint32_t layerMasks[32];
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    int maxBodyDepth = 0;
    bool queriesHitTriggers = true;
    bool stepping = false;
};

}  // namespace engine::detail
