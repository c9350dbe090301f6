// The flush: component changes made since the last step (colliders switched, shapes edited,
// bodies made kinematic, joints connected) become Bullet objects, shapes and constraints.
// It runs before every step and every query, never inside Bullet's step.

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/ListOps.h"
#include "engine/physics/detail/ShapeFactory.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::detail {

// Each round goes colliders, joints, bodies, constraints. Colliders settle shapes and local poses
// and queue their bodies; joints must find their bodies before FlushBody decides on parking;
// constraints come last because their frames need the new centres of mass and both bodies in the
// world.
void WorldImpl::Flush() {
    // A flush can dirty more records (a collider that changes owner dirties two bodies):
    // repeat until nothing is left, with a guard against a cycle.
    for (int round = 0; round < 8; ++round) {
        if (dirtyColliders.empty() && dirtyJoints.empty() && dirtyBodies.empty()) break;
        std::vector<ColliderRecord*> cs;
        // Swapping leaves the member queue empty, so a record marked during the loop lands in a
        // fresh list and does not disturb the iteration.
        cs.swap(dirtyColliders);
        // Flags are cleared before the first collider is flushed, so a mark made meanwhile queues
        // the record again instead of being lost.
        for (ColliderRecord* c : cs) c->dirty = false;
        for (ColliderRecord* c : cs)
            if (!c->dirty) FlushCollider(*c);

        std::vector<JointRecord*> js;
        js.swap(dirtyJoints);
        for (JointRecord* j : js) j->dirty = false;
        for (JointRecord* j : js) ResolveJoint(*j);

        std::vector<BodyRecord*> bs;
        bs.swap(dirtyBodies);
        for (BodyRecord* b : bs) b->dirty = false;
        for (BodyRecord* b : bs) FlushBody(*b);

        for (JointRecord* j : js) UpdateConstraint(*j);
        // A rebuilt body shifts its centre of mass without its joints being queued, so the joints
        // of each flushed body are refreshed too. A second call for the same joint only sets the
        // same frames again.
        for (BodyRecord* b : bs)
            for (JointRecord* j : b->joints) UpdateConstraint(*j);
    }
    // Freed last, because bodies, compounds and own objects may point at the old shapes until they
    // have been flushed.
    retiredShapes.clear();
}

// The scale is built into the shape, so this world frame holds only the rotation and the placed
// centre.
btTransform WorldImpl::ColliderFrame(const ColliderRecord& c) const {
    const Transform& t = c.collider->GetTransform();
    return btTransform(ToBt(t.Rotation()), ToBt(t.TransformPoint(c.geometry.center)));
}

// Brings one record in line with its component. The trigger flag comes first because it can change
// the owning body, on which the layer, shape and pose steps depend; the own object is built last
// from their results.
void WorldImpl::FlushCollider(ColliderRecord& c) {
    Collider& collider = *c.collider;
    const Transform& t = collider.GetTransform();
    if (collider.IsTrigger() != c.isTrigger) {
        // A trigger and a solid collider are different pairs: the old contacts end.
        contacts.QueueEndPairsOf(c);
        // Detaching must see the old flag, since it tells which of the body's lists holds the
        // collider. It also clears c.body, so the body is looked up again before attaching.
        DetachCollider(c);
        c.isTrigger = collider.IsTrigger();
        c.body = NearestBody(collider);
        AttachCollider(c);
    }
    // Keeps the layer in 0 to 31, so that shifting 1u by it is defined: layer 33 becomes 1.
    const int layer = collider.GetGameObject().Layer() & 31;
    if (layer != c.layer) {
        c.layer = layer;
        // A solid collider on a body has no object of its own; its layer bits sit in the body's
        // tag, which FlushBody refills. Triggers and static colliders pick the layer up in
        // BuildOwnObject.
        if (c.body && !c.isTrigger) MarkDirty(*c.body);
    }
    const glm::vec3 scale = t.LossyScale();
    if (c.shapeDirty || scale != c.scale) {
        c.geometry = collider.Shape();
        c.scale = scale;
        // The old shape is still referenced by a body, a compound or the own object, so it is kept
        // until the flush ends.
        if (c.shape) retiredShapes.push_back(std::move(c.shape));
        c.shape = BuildShape(c.geometry, scale);
        c.shapeDirty = false;
        if (c.body && !c.isTrigger) {
            // Queueing alone would refresh only the filter; this flag makes FlushBody rebuild the
            // shape and mass as well.
            c.body->shapeDirty = true;
            MarkDirty(*c.body);
        }
    }
    const btTransform frame = ColliderFrame(c);
    if (c.body) {
        // The pose is relative to the body's object, not to its centre of mass: with no rotation,
        // a body at x = 5 and a collider at x = 7 give x = 2. The tolerance in PosesDiffer keeps
        // rounding noise from rebuilding the mass when the whole hierarchy moves.
        const btTransform local = ObjectPose(c.body->body->GetTransform()).inverse() * frame;
        if (PosesDiffer(local, c.localPose) && !c.isTrigger) {
            c.body->shapeDirty = true;
            MarkDirty(*c.body);
        }
        c.localPose = local;
    } else {
        c.localPose = frame;
    }
    c.versionSeen = t.ChangeVersion();
    c.parentSeen = t.Parent();
    if (!c.body || c.isTrigger) BuildOwnObject(c);
}

// Takes the object out of the world, fills it anew and adds it back, so the broadphase forms its
// pairs with the current layer and shape. It needs c.shape, which FlushCollider has built by then.
void WorldImpl::BuildOwnObject(ColliderRecord& c) {
    if (!c.object) c.object = std::make_unique<btCollisionObject>();
    RemoveOwnObject(c);
    btCollisionObject& o = *c.object;
    o.setCollisionShape(c.shape.get());
    c.tag = ObjectTag{};
    c.tag.body = c.body;
    c.tag.single = &c;
    c.tag.isStatic = c.body == nullptr;
    c.tag.isTrigger = c.isTrigger;
    c.tag.layerBits = 1u << c.layer;
    c.tag.maskBits = MaskOfLayer(c.layer);
    o.setUserPointer(&c.tag);
    o.setFriction(DefaultFriction);
    // A trigger on a body moves with it by code and counts as kinematic; without a body the object
    // is static. A trigger's contacts are found but push nothing.
    int flags = c.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    const btTransform pose = c.body ? ObjectPose(c.body->body->GetTransform()) * c.localPose : c.localPose;
    o.setWorldTransform(pose);
    o.setInterpolationWorldTransform(pose);
    // Bounding boxes are updated only for active objects, so a static collider sleeps at no cost
    // while a body's trigger stays awake to be followed.
    o.forceActivationState(c.body ? ACTIVE_TAG : ISLAND_SLEEPING);
    // With all group and mask bits set, the layer tags alone decide which pairs form.
    world->addCollisionObject(&o, -1, -1);
    c.inWorld = true;
    // Rebuilding drops its contacts: wake what it touched so they are found again this step.
    for (const PairKey& key : c.pairs)
        if (const PairState* s = contacts.Find(key)) {
            const ColliderRecord* other = s->first == &c ? s->second : s->first;
            if (other->body && other->body->inWorld) other->body->rb->activate();
        }
}

// Does nothing when the object is not in the world, so detaching and rebuilding can both call it
// first. The object itself is kept for reuse.
void WorldImpl::RemoveOwnObject(ColliderRecord& c) {
    if (!c.inWorld) return;
    world->removeCollisionObject(c.object.get());
    c.inWorld = false;
}

// ---------------------------------------------------------------- bodies

float WorldImpl::InnerRadiusOf(const BodyRecord& b) const {
    // The largest float marks "no shape found yet". The smallest collider decides, so the swept
    // sphere suits the thinnest part.
    float r = std::numeric_limits<float>::max();
    // A collider added since the last flush has no shape yet (a body set up before the
    // first step); it counts once the flush has built it.
    for (const ColliderRecord* c : b.solids)
        if (c->shape) r = std::min(r, InnerRadius(*c->shape));
    return r == std::numeric_limits<float>::max() ? 0.05f : r;
}

// Picks the shared empty shape, the single collider's own shape or a compound, and sets the
// centre-of-mass frame and the inertia per kilogram to match. The solid colliders must have their
// shapes and local poses already, which is why colliders are flushed before bodies.
void WorldImpl::BuildBodyShape(BodyRecord& b) {
    btCollisionShape* shape = &noShape;
    b.tag.single = nullptr;
    if (b.solids.empty()) {
        b.principal.setIdentity();
        b.unitInertia = btVector3(1.0f / 6.0f, 1.0f / 6.0f, 1.0f / 6.0f);
    } else if (b.solids.size() == 1) {
        // One collider: its own frame is the centre of mass and the shape needs no compound.
        ColliderRecord& c = *b.solids.front();
        b.principal = c.localPose;
        // Computed for a mass of 1, so ApplyBodySettings can scale it: a mass of 4 gives four
        // times these values.
        c.shape->calculateLocalInertia(1.0f, b.unitInertia);
        shape = c.shape.get();
        b.tag.single = &c;
    } else {
        // Made only when needed: most bodies have one collider, and a compound per body would
        // spread the bodies Bullet walks every step over more memory.
        if (!b.compound) b.compound = std::make_unique<btCompoundShape>();
        // The old children are all dropped and the solids added in list order, so child i is
        // solids[i]. The update loop below relies on that.
        btCompoundShape& compound = *b.compound;
        while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
        std::vector<btScalar> masses;
        float total = 0.0f;
        for (ColliderRecord* c : b.solids) {
            // Volume serves as weight, as if the density were even: volumes 3 and 1 get shares of
            // 0.75 and 0.25. The floor keeps the total above zero for the division.
            const float v = std::max(c->geometry.Volume(c->scale), 1e-9f);
            masses.push_back(v);
            total += v;
            compound.addChildShape(c->localPose, c->shape.get());
        }
        for (btScalar& m : masses) m /= total;
        btVector3 inertia;
        // The shares add up to 1, so the inertia that comes back is per kilogram.
        compound.calculatePrincipalAxisTransform(masses.data(), b.principal, inertia);
        b.unitInertia = inertia;
        // A Bullet body's origin is its centre of mass, so the children move into that frame. Two
        // equal boxes at x = 0 and x = 2 have their centre at x = 1 and end up one unit either
        // side of it.
        const btTransform inv = b.principal.inverse();
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            compound.updateChildTransform(i, inv * b.solids[static_cast<std::size_t>(i)]->localPose, false);
        compound.recalculateLocalAabb();
        shape = &compound;
    }
    // Bullet reads a zero inertia as "cannot turn about this axis", which the floor prevents.
    for (int i = 0; i < 3; ++i) b.unitInertia[i] = std::max(b.unitInertia[i], 1e-9f);
    b.principalInverse = b.principal.inverse();
    b.rb->setCollisionShape(shape);
    b.shapeDirty = false;
}

// Finds the joint that lets a body be parked. Only a non-kinematic body without solid colliders
// qualifies, held by the world or by a kinematic body on the joint's other side.
JointRecord* WorldImpl::FindHolder(const BodyRecord& b) const {
    if (b.kinematic || !b.solids.empty()) return nullptr;
    for (JointRecord* j : b.joints) {
        // Tested first because an unresolved joint has no bodies to look at.
        if (!j->resolved || j->broken) continue;
        if (j->a == &b && (!j->b || j->b->kinematic)) return j;
        if (j->b == &b && j->a->kinematic) return j;
    }
    return nullptr;
}

// The shape comes first, since the pose below needs the new centre of mass. Then come the filter
// bits, then parking or joining the world, and last the settings that depend on the shape.
void WorldImpl::FlushBody(BodyRecord& b) {
    const Transform& t = b.body->GetTransform();
    bool rebuilt = false;
    const std::uint32_t oldBits = b.tag.layerBits, oldMask = b.tag.maskBits;
    if (b.shapeDirty) {
        BuildBodyShape(b);
        rebuilt = true;
    }
    // A body's broadphase object carries the layers of all its solid colliders.
    std::uint32_t bits = 0, mask = 0;
    // Colliders on layers 1 and 3 give the bits 2 | 8 = 10, and their masks are joined the same
    // way.
    for (const ColliderRecord* c : b.solids) {
        bits |= 1u << c->layer;
        mask |= MaskOfLayer(c->layer);
    }
    b.tag.layerBits = bits;
    b.tag.maskBits = mask;
    const bool filterChanged = bits != oldBits || mask != oldMask;

    if (JointRecord* holder = FindHolder(b)) {
        // Held still by a kinematic body with every collider off: nothing to simulate.
        if (b.inWorld) RemoveFromWorld(b);
        b.parked = true;
        b.holder = holder;
        b.versionSeen = t.ChangeVersion();
    } else {
        // Read before the holder is cleared, because ParkedVelocity follows it.
        const btVector3 carried = b.parked ? ParkedVelocity(b) : b.rb->getLinearVelocity();
        const bool wasParked = b.parked;
        b.parked = false;
        b.holder = nullptr;
        // A body that stays in the world unchanged keeps its simulated pose. Otherwise the pose
        // comes from the transform, shifted to the centre of mass; setting the interpolation pose
        // too avoids a false jump.
        if (!b.inWorld || rebuilt) {
            const btTransform pose = ObjectPose(t) * b.principal;
            b.rb->setWorldTransform(pose);
            b.rb->setInterpolationWorldTransform(pose);
            b.writtenPose = pose;
            b.versionSeen = t.ChangeVersion();
        }
        // A released body goes on at its holder's speed. The factor removes frozen axes: (3, 1, 0)
        // with y frozen becomes (3, 0, 0).
        if (wasParked && !b.kinematic) b.rb->setLinearVelocity(carried * b.rb->getLinearFactor());
        if (!b.inWorld) {
            AddToWorld(b);
        } else if (rebuilt || filterChanged) {
            // A new shape or filter needs fresh broadphase pairs; wake it so its contacts
            // are found again in this very step.
            world->removeRigidBody(b.rb.get());
            world->addRigidBody(b.rb.get(), -1, -1);
            b.rb->activate(true);
        }
    }
    // Mass properties and the continuous detection radius come from the new shape, so they follow
    // it.
    if (rebuilt) ApplyBodySettings(b);
}

void WorldImpl::AddToWorld(BodyRecord& b) {
    world->addRigidBody(b.rb.get(), -1, -1);
    b.inWorld = true;
    if (!b.kinematic && b.body->UseGravity()) b.rb->setGravity(ToBt(gravity));
}

void WorldImpl::RemoveFromWorld(BodyRecord& b) {
    // Constraints leave first, so that none in the world refers to a body that has gone. Their
    // objects stay, ready for UpdateConstraint.
    for (JointRecord* j : b.joints) RemoveConstraint(*j);
    world->removeRigidBody(b.rb.get());
    b.inWorld = false;
}

// ---------------------------------------------------------------- joints

void WorldImpl::ResolveJoint(JointRecord& j) {
    FixedJoint& joint = *j.joint;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    BodyRecord* a = own ? own->record : nullptr;
    BodyRecord* b = nullptr;
    bool ok = a != nullptr;
    // A joint that was never connected holds to the world. One whose connected body is gone or not
    // registered stays unresolved instead of falling back to the world.
    if (joint.connectedSet) {
        Rigidbody* other = joint.connectedBody.Get();
        b = other ? other->record : nullptr;
        ok = ok && b && b != a;
    }
    // The old links must go first, as the joint is still listed with its former bodies.
    if (j.resolved && (!ok || a != j.a || b != j.b)) UnresolveJoint(j);
    if (!ok) return;
    if (!j.resolved) {
        j.a = a;
        j.b = b;
        a->joints.push_back(&j);
        if (b) b->joints.push_back(&j);
        j.resolved = true;
        MarkDirty(*a);
        if (b) MarkDirty(*b);
    }
    // Taken once and kept when the joint is unresolved, so bodies switched off and on return to
    // the same offset. With no rotation, a at x = 3 and b at x = 1 give x = 2.
    if (!j.captured) {
        const btTransform aPose = ObjectPose(a->body->GetTransform());
        j.relPose = b ? ObjectPose(b->body->GetTransform()).inverse() * aPose : aPose;
        j.captured = true;
    }
    // Bullet takes this choice only when a constraint is added, so a change takes it out and
    // UpdateConstraint adds it again.
    if (j.collisionOff != !joint.EnableCollision()) RemoveConstraint(j);
}

void WorldImpl::UpdateConstraint(JointRecord& j) {
    const bool want = j.resolved && !j.broken && j.a->inWorld && (!j.b || j.b->inWorld);
    if (!want) {
        RemoveConstraint(j);
        return;
    }
    // Bullet wants both frames relative to centres of mass. The anchor is a's object frame: seen
    // from a that is principalInverse, seen from b it is relPose carried into b's centre-of-mass
    // frame. For the world, relPose is already the world pose.
    const btTransform frameA = j.a->principalInverse;
    const btTransform frameB = (j.b ? j.b->principalInverse : btTransform::getIdentity()) * j.relPose;
    btRigidBody& rbB = j.b ? *j.b->rb : btTypedConstraint::getFixedBody();
    // A constraint is bound to its two bodies when made, so other bodies need a new one; otherwise
    // new frames are enough.
    if (!j.constraint || &j.constraint->getRigidBodyA() != j.a->rb.get() || &j.constraint->getRigidBodyB() != &rbB) {
        RemoveConstraint(j);
        j.constraint = std::make_unique<btFixedConstraint>(*j.a->rb, rbB, frameA, frameB);
        j.feedback = btJointFeedback{};
        // Bullet keeps this pointer and writes to it while solving, so the feedback lives in the
        // same record as the constraint.
        j.constraint->setJointFeedback(&j.feedback);
        j.constraint->enableFeedback(true);
    } else {
        j.constraint->setFrames(frameA, frameB);
    }
    if (j.inWorld) return;
    j.collisionOff = !j.joint->EnableCollision();
    world->addConstraint(j.constraint.get(), j.collisionOff);
    j.inWorld = true;
    if (j.collisionOff && j.b) {
        // Contacts found before the joint existed would otherwise stay in the solver.
        btBroadphaseProxy* pa = j.a->rb->getBroadphaseHandle();
        btBroadphaseProxy* pb = j.b->rb->getBroadphaseHandle();
        if (pa && pb)
            if (btBroadphasePair* pair = world->getPairCache()->findPair(pa, pb))
                world->getPairCache()->cleanOverlappingPair(*pair, dispatcher.get());
    }
}

void WorldImpl::RemoveConstraint(JointRecord& j) {
    if (!j.inWorld) return;
    world->removeConstraint(j.constraint.get());
    j.inWorld = false;
}

}  // namespace engine::detail
