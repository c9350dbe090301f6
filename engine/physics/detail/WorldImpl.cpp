/*
 * Registers rigid bodies, colliders and joints with Bullet and keeps the ownership links between
 * their records. Adding something creates a record, stores it in the component's `record` pointer
 * and marks it dirty; changes that need a rebuild are queued the same way and wait for the next
 * flush. A collider belongs to the nearest registered body at or above its object, so adding or
 * removing a body moves colliders between bodies through DetachCollider and AttachCollider.
 * Removal must first take away every list entry, queue entry and Bullet link that points at a
 * record, because the record is then freed.
 */
#include "engine/physics/detail/WorldImpl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/ListOps.h"

namespace engine::detail {


// Decides whether two broadphase boxes may form a pair. Objects without a tag fall back to
// Bullet's own group and mask test.
bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const auto* o0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    const auto* t0 = static_cast<const ObjectTag*>(o0->getUserPointer());
    const auto* t1 = static_cast<const ObjectTag*>(o1->getUserPointer());
    if (!t0 || !t1)
        return (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) &&
               (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask);
    if (t0->isStatic && t1->isStatic) return false;
    // Objects that move with one body never pair with each other. The null test matters: two
    // objects without a body would otherwise compare equal.
    if (t0->body && t0->body == t1->body) return false;
    // Both sides must agree. An object on layer 3 has layer bit 8, so the other's mask needs bit
    // 8, and the same must hold the other way round.
    return (t0->layerBits & t1->maskBits) && (t1->layerBits & t0->maskBits);
}

WorldImpl::WorldImpl() {
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get());
    world->setGravity(ToBt(gravity));
    // Sleeping and static objects keep their boxes: only what moves pays for an update.
    world->setForceUpdateAllAabbs(false);
    world->getPairCache()->setOverlapFilterCallback(&filter);
    // Every layer starts out colliding with all 32 layers.
    for (std::uint32_t& m : layerMasks) m = 0xFFFFFFFFu;
}

// Takes constraints out of the Bullet world before the bodies they join, and clears each
// component's `record` so that it no longer points at freed memory.
WorldImpl::~WorldImpl() {
    for (auto& j : joints) {
        RemoveConstraint(*j);
        j->joint->record = nullptr;
    }
    for (auto& b : bodies) {
        if (b->inWorld) world->removeRigidBody(b->rb.get());
        b->body->record = nullptr;
    }
    for (auto& c : colliders) {
        if (c->inWorld) world->removeCollisionObject(c->object.get());
        c->collider->record = nullptr;
    }
    // The Bullet objects are freed only after they have left the world. Retired shapes go after
    // the bodies, whose compounds may still point at them, and the world goes while the
    // dispatcher, broadphase and solver it uses still exist.
    joints.clear();
    bodies.clear();
    colliders.clear();
    retiredShapes.clear();
    world.reset();
}

Rigidbody* WorldImpl::BodyOf(const ColliderRecord& r) { return r.body ? r.body->body : nullptr; }

// ---------------------------------------------------------------- dirty queues

void WorldImpl::MarkDirty(BodyRecord& b) {
    // The flag mirrors membership of the queue, so a record is queued at most once however often
    // it changes.
    if (b.dirty) return;
    b.dirty = true;
    dirtyBodies.push_back(&b);
}

void WorldImpl::MarkDirty(ColliderRecord& c) {
    if (c.dirty) return;
    c.dirty = true;
    dirtyColliders.push_back(&c);
}

void WorldImpl::MarkDirty(JointRecord& j) {
    if (j.dirty) return;
    j.dirty = true;
    dirtyJoints.push_back(&j);
}

// Takes a record out of its dirty queue. This has to happen before the record is freed, or the
// queue would keep a dangling pointer.
template <class T>
void WorldImpl::Unqueue(std::vector<T*>& queue, T* item) {
    if (!item->dirty) return;
    EraseOne(queue, item);
    item->dirty = false;
}

// ---------------------------------------------------------------- bodies

BodyRecord* WorldImpl::NearestBody(const Collider& c) const {
    // The search starts at the collider's own object and climbs. A Rigidbody without a record is
    // passed over, so the result can be a body further up, or nullptr for a static collider.
    for (const Transform* t = &c.GetTransform(); t; t = t->Parent())
        for (const auto& component : t->GetGameObject().Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->record) return rb->record;
    return nullptr;
}

// Counts, for each registered body found from `root` down, the objects above it that carry a
// registered body. In a chain of three nested bodies the depths are 0, 1 and 2. maxBodyDepth only
// grows here; it isn't lowered when bodies leave.
void WorldImpl::RecomputeDepths(const Transform& root) {
    root.GetGameObject().ForEachComponentInChildren<Rigidbody>(true, [&](Rigidbody* rb) {
        if (!rb->record) return;
        int depth = 0;
        for (const Transform* t = rb->GetTransform().Parent(); t; t = t->Parent())
            for (const auto& component : t->GetGameObject().Components())
                if (auto* above = dynamic_cast<Rigidbody*>(component.get()); above && above->record) {
                    ++depth;
                    break;
                }
        rb->record->bodyDepth = depth;
        maxBodyDepth = std::max(maxBodyDepth, depth);
    });
}

// Registers a body, then takes over the colliders and joints that concern it. A second call for a
// registered body does nothing.
void WorldImpl::AddBody(Rigidbody& body) {
    if (body.record) return;
    auto owned = std::make_unique<BodyRecord>();
    BodyRecord& b = *owned;
    b.world = this;
    b.body = &body;
    b.owner = &body.GetGameObject();
    // The body starts massless with a placeholder shape; ApplyBodySettings gives it its mass, and
    // shapeDirty asks for the real shape.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &noShape, btVector3(0, 0, 0));
    info.m_friction = DefaultFriction;
    info.m_restitution = 0.0f;
    b.rb = bodyPool.Make(info);
    b.tag.body = &b;
    b.rb->setUserPointer(&b.tag);
    b.kinematic = body.IsKinematic();

    const Transform& t = body.GetTransform();
    const btTransform pose = ObjectPose(t);
    b.rb->setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the change since this transform, so it must
    // start at the same pose.
    b.rb->setInterpolationWorldTransform(pose);
    b.versionSeen = t.ChangeVersion();
    b.parentSeen = t.Parent();

    b.index = bodies.size();
    // Must be set before the collider search below, since NearestBody only finds bodies that have
    // a record.
    body.record = &b;
    bodies.push_back(std::move(owned));
    ApplyBodySettings(b);
    if (!b.kinematic) {
        // The factors were set by ApplyBodySettings just before. With Y frozen the linear factor
        // is (1, 0, 1), so a velocity of (2, 3, 4) starts as (2, 0, 4).
        b.rb->setLinearVelocity(ToBt(body.velocity) * b.rb->getLinearFactor());
        b.rb->setAngularVelocity(ToBt(body.angularVelocity) * b.rb->getAngularFactor());
    }

    // Colliders below now belong to this body when it is the nearest one above them.
    body.GetGameObject().ForEachComponentInChildren<Collider>(true, [&](Collider* c) {
        ColliderRecord* r = c->record;
        if (!r || r->body == &b) return;
        // Colliders under a deeper registered body stay with that body.
        if (NearestBody(*c) != &b) return;
        // Detaching edits the old body's lists and clears `r->body`, so the new owner is assigned
        // afterwards.
        DetachCollider(*r);
        r->body = &b;
        AttachCollider(*r);
    });
    RecomputeDepths(t);
    for (auto& j : joints)
        if (&j->joint->GetGameObject() == &body.GetGameObject() || j->joint->ConnectedBody() == &body)
            MarkDirty(*j);
    MarkDirty(b);
}

void WorldImpl::RemoveBody(Rigidbody& body) {
    BodyRecord* b = body.record;
    if (!b) return;
    // Hands the simulated velocities back to the component before the Bullet body goes. A
    // kinematic or parked body leaves the component's values as they are.
    if (!b->kinematic && !b->parked) {
        body.velocity = ToGlm(b->rb->getLinearVelocity());
        body.angularVelocity = ToGlm(b->rb->getAngularVelocity());
    }
    // A copy, because DetachCollider erases from the lists being walked; the joints below are
    // copied for the same reason.
    std::vector<ColliderRecord*> moving = b->solids;
    moving.insert(moving.end(), b->triggers.begin(), b->triggers.end());
    for (ColliderRecord* c : moving) DetachCollider(*c);
    for (JointRecord* j : std::vector<JointRecord*>(b->joints)) {
        UnresolveJoint(*j);
        MarkDirty(*j);
    }
    if (b->inWorld) RemoveFromWorld(*b);
    // Comes after the detaching and unresolving above, since both can queue this body again.
    Unqueue(dirtyBodies, b);
    // Cleared before NearestBody runs below, or the colliders would be given back to the body that
    // is leaving.
    body.record = nullptr;
    std::unique_ptr<BodyRecord> doomed = TakeOut(bodies, *b);
    // Its colliders go to the next body up, or become static.
    for (ColliderRecord* c : moving) {
        c->body = NearestBody(*c->collider);
        AttachCollider(*c);
    }
    RecomputeDepths(body.GetTransform());
}

void WorldImpl::ApplyBodySettings(BodyRecord& b) {
    const Rigidbody& c = *b.body;
    btRigidBody& rb = *b.rb;
    // Bullet scales velocity by (1 - damping)^dt, so this form gives a decay of exp(-drag * dt)
    // for any step length. A drag of 2 becomes a damping of about 0.865, leaving about 13.5% of
    // the speed after one second. Negative drag counts as zero.
    rb.setDamping(1.0f - std::exp(-std::max(0.0f, c.Drag())), 1.0f - std::exp(-std::max(0.0f, c.AngularDrag())));
    const RigidbodyConstraints k = c.Constraints();
    auto free = [&](RigidbodyConstraints f) { return HasConstraint(k, f) ? 0.0f : 1.0f; };
    rb.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                 free(RigidbodyConstraints::FreezePositionZ)));
    rb.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                  free(RigidbodyConstraints::FreezeRotationZ)));
    const float sleep = std::max(0.0f, c.SleepThreshold());
    rb.setSleepingThresholds(sleep, sleep * AngularSleepRatio);

    int flags = rb.getCollisionFlags();
    if (b.kinematic) {
        rb.setMassProps(0.0f, btVector3(0, 0, 0));
        flags = (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
    } else {
        // Bullet treats zero mass as immovable, hence the lower bound. Inertia scales with mass:
        // at 1/6 per kilogram, 3 kg gives 0.5.
        const float mass = std::max(c.Mass(), MinMass);
        rb.setMassProps(mass, b.unitInertia * mass);
        flags &= ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    }
    // Written after setMassProps, which marks a massless body static; `flags` has that bit
    // cleared, so a kinematic body stays purely kinematic.
    rb.setCollisionFlags(flags);
    rb.updateInertiaTensor();
    if (c.UseGravity()) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(ToBt(gravity));
    } else {
        // Without this flag Bullet would apply the world's gravity again when the body is added to
        // it.
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
    // Sweeping starts once a step's motion exceeds the threshold: an inner radius of 0.5 gives a
    // threshold of 0.5 and a swept sphere of 0.45. A threshold of zero turns sweeping off, as for
    // a body without solids, which has no shape to measure.
    if (c.CollisionDetectionMode() == engine::CollisionDetectionMode::Continuous && !b.solids.empty()) {
        float r = InnerRadiusOf(b);
        rb.setCcdMotionThreshold(r);
        rb.setCcdSweptSphereRadius(r * 0.9f);
    } else {
        rb.setCcdMotionThreshold(0.0f);
        rb.setCcdSweptSphereRadius(0.0f);
    }
}

void WorldImpl::SetKinematic(BodyRecord& b, bool kinematic) {
    if (b.kinematic == kinematic) return;
    b.kinematic = kinematic;
    ApplyBodySettings(b);
    btRigidBody& rb = *b.rb;
    if (kinematic) {
        // The pose at the switch is the start of its next move: no jump in velocity.
        rb.setInterpolationWorldTransform(rb.getWorldTransform());
    } else {
        rb.setGravity(b.body->UseGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
    }
    // Wakes the body whatever its activation state, and the next line restarts its countdown to
    // sleep.
    rb.forceActivationState(ACTIVE_TAG);
    rb.setDeactivationTime(0.0f);
    MarkDirty(b);
    // Bodies joined to this one may be parked because of its kinematic state, so they are queued
    // too. The other side is null when the joint holds to the world.
    for (JointRecord* j : b.joints) {
        BodyRecord* other = j->a == &b ? j->b : j->a;
        if (other) MarkDirty(*other);
    }
}

// A parked body is out of the solver, so its linear velocity is read from the body on the other
// side of its holding joint. The result is zero without a holder, or when that side is the world
// or a body outside the Bullet world.
btVector3 WorldImpl::ParkedVelocity(const BodyRecord& b) const {
    if (!b.holder) return btVector3(0, 0, 0);
    const BodyRecord* h = b.holder->a == &b ? b.holder->b : b.holder->a;
    return h && h->inWorld ? h->rb->getLinearVelocity() : btVector3(0, 0, 0);
}

// ---------------------------------------------------------------- colliders

void WorldImpl::AddCollider(Collider& collider) {
    if (collider.record) return;
    auto owned = std::make_unique<ColliderRecord>();
    ColliderRecord& c = *owned;
    c.world = this;
    c.collider = &collider;
    c.owner = &collider.GetGameObject();
    c.id = collider.InstanceId();
    c.isTrigger = collider.IsTrigger();
    c.pairs.reserve(4);  // room for its first contacts, made now rather than when they come
    // Keeps the layer within 0 to 31, the range of the mask table; 33 would wrap to 1.
    c.layer = collider.GetGameObject().Layer() & 31;
    c.index = colliders.size();
    collider.record = &c;
    colliders.push_back(std::move(owned));
    c.body = NearestBody(collider);
    AttachCollider(c);
}

// Enters the collider in the lists of `c.body`, which the caller must have chosen already; null
// means static. Only solids make the body rebuild its shape and mass, as triggers have objects of
// their own.
void WorldImpl::AttachCollider(ColliderRecord& c) {
    c.onBodyObject = c.body && c.body->owner == c.owner;
    if (c.body) {
        if (c.isTrigger) {
            c.body->triggers.push_back(&c);
        } else {
            c.body->solids.push_back(&c);
            c.body->childColliders = c.body->childColliders || !c.onBodyObject;
            c.body->shapeDirty = true;
            MarkDirty(*c.body);
        }
    }
    MarkDirty(c);
}

void WorldImpl::DetachCollider(ColliderRecord& c) {
    RemoveOwnObject(c);
    if (c.body) {
        if (c.isTrigger) {
            EraseOne(c.body->triggers, &c);
        } else {
            EraseOne(c.body->solids, &c);
            // Looked up anew, because the collider just removed may have been the only one on
            // another object.
            c.body->childColliders = std::any_of(c.body->solids.begin(), c.body->solids.end(),
                                                 [](const ColliderRecord* s) { return !s->onBodyObject; });
            c.body->shapeDirty = true;
            MarkDirty(*c.body);
        }
    }
    c.body = nullptr;
}

void WorldImpl::RemoveCollider(Collider& collider) {
    ColliderRecord* c = collider.record;
    if (!c) return;
    // Pairs hold raw record pointers, so they end while the record still exists. Their exits are
    // delivered last, when the lists are consistent again, because handlers may destroy or disable
    // anything.
    std::vector<ContactEvent> exits = contacts.EndPairsOf(*c);
    DetachCollider(*c);
    Unqueue(dirtyColliders, c);
    // A body's compound may still point at the shape until the next flush rebuilds it.
    if (c->shape) retiredShapes.push_back(std::move(c->shape));
    collider.record = nullptr;
    std::unique_ptr<ColliderRecord> doomed = TakeOut(colliders, *c);
    doomed.reset();
    DeliverExitsNow(std::move(exits));
}

void WorldImpl::ColliderChanged(Collider& collider) {
    if (ColliderRecord* c = collider.record) {
        c->shapeDirty = true;
        MarkDirty(*c);
    }
}

// ---------------------------------------------------------------- joints

void WorldImpl::AddJoint(FixedJoint& joint) {
    if (joint.record) return;
    auto owned = std::make_unique<JointRecord>();
    JointRecord& j = *owned;
    j.world = this;
    j.joint = &joint;
    j.index = joints.size();
    joint.record = &j;
    joints.push_back(std::move(owned));
    // Only queued here: the bodies are looked up later, so a joint may be added before the bodies
    // it connects.
    MarkDirty(j);
}

void WorldImpl::RemoveJoint(FixedJoint& joint) {
    JointRecord* j = joint.record;
    if (!j) return;
    UnresolveJoint(*j);
    Unqueue(dirtyJoints, j);
    joint.record = nullptr;
    // The returned owner is dropped at once, which frees the record.
    TakeOut(joints, *j);
}

void WorldImpl::JointChanged(FixedJoint& joint, bool placementChanged) {
    if (JointRecord* j = joint.record) {
        // Forces the relative pose to be taken again; other changes keep the captured one.
        if (placementChanged) j->captured = false;
        MarkDirty(*j);
    }
}

// Separates a joint from its bodies but keeps its record and captured pose, so it can be resolved
// again. The constraint leaves the world before it is destroyed, and both bodies are queued
// because one may have been parked by this joint.
void WorldImpl::UnresolveJoint(JointRecord& j) {
    RemoveConstraint(j);
    j.constraint.reset();
    if (j.a) {
        EraseOne(j.a->joints, &j);
        // A holder left behind would make ParkedVelocity read a joint that no longer has this
        // body, or a freed one.
        if (j.a->holder == &j) j.a->holder = nullptr;
        MarkDirty(*j.a);
    }
    if (j.b) {
        EraseOne(j.b->joints, &j);
        if (j.b->holder == &j) j.b->holder = nullptr;
        MarkDirty(*j.b);
    }
    j.a = j.b = nullptr;
    j.resolved = false;
}

// ---------------------------------------------------------------- world settings

void WorldImpl::SetGravity(const glm::vec3& g) {
    gravity = g;
    world->setGravity(ToBt(g));
    // Bullet's world passes new gravity only to active bodies it contains, so sleeping and parked
    // ones are set here.
    for (auto& b : bodies)
        if (!b->kinematic && b->body->UseGravity()) b->rb->setGravity(ToBt(g));
}

void WorldImpl::SetLayerCollision(int a, int b, bool collide) {
    a &= 31;
    b &= 31;
    // The table is kept symmetric. For layers 3 and 5 the bits are 8 and 32: row 3 changes bit 32
    // and row 5 changes bit 8.
    const std::uint32_t bitA = 1u << a, bitB = 1u << b;
    if (collide) {
        layerMasks[a] |= bitB;
        layerMasks[b] |= bitA;
    } else {
        layerMasks[a] &= ~bitB;
        layerMasks[b] &= ~bitA;
    }
    // Pairs are filtered when they form: objects of the two layers join the broadphase anew.
    for (auto& c : colliders)
        if (c->layer == a || c->layer == b) {
            MarkDirty(*c);
            // The body's own object carries the combined layer bits of its colliders, so it has to
            // be refreshed as well.
            if (c->body) MarkDirty(*c->body);
        }
}

// Reading one row is enough, because SetLayerCollision changes both together.
bool WorldImpl::LayersCollide(int a, int b) const { return (layerMasks[a & 31] >> (b & 31)) & 1u; }

PhysicsStats WorldImpl::Stats() const {
    PhysicsStats s;
    s.bodies = bodies.size();
    for (const auto& b : bodies) {
        // The first matching group wins, so a parked body isn't also counted as kinematic. A
        // dynamic body that is neither parked nor in the world adds only to the total, so the
        // groups can sum to less than `bodies`.
        if (b->parked) ++s.parkedBodies;
        else if (b->kinematic) ++s.kinematicBodies;
        else if (b->inWorld && b->rb->getActivationState() == ISLAND_SLEEPING) ++s.sleepingBodies;
        else if (b->inWorld) ++s.awakeBodies;
    }
    s.colliders = colliders.size();
    s.joints = joints.size();
    for (const auto& j : joints)
        if (j->inWorld) ++s.activeJoints;
    s.contactPairs = contacts.PairCount();
    return s;
}

}  // namespace engine::detail
