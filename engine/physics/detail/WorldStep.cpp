// One physics step: take what game code moved (kinematic bodies, teleports, colliders on
// child objects), simulate, write the poses of awake bodies back, break joints over their
// limits, collect contacts, and only then run game code: joint breaks, triggers, collisions.

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::detail {

void WorldImpl::SyncTransforms() {
    Flush();
    SyncBodies();
    SyncStatics();
    SyncParked();
    Flush();
}

void WorldImpl::Step(float dt) {
    if (!(dt > 0.0f) || stepping) return;
    stepping = true;
    SyncTransforms();
    // One internal tick of exactly dt: the frame loop's accumulator already fixed the step.
    world->stepSimulation(dt, 0, dt);
    WriteBack();
    CheckJoints();
    contacts.Collect(*dispatcher, layerMasks);
    stepping = false;
    DeliverEvents();
}

void WorldImpl::WakePartners(BodyRecord& b) {
    for (JointRecord* j : b.joints) {
        BodyRecord* other = j->a == &b ? j->b : j->a;
        if (other && other->inWorld && !other->kinematic) other->rb->activate();
    }
}

void WorldImpl::SyncBodies() {
    for (auto& owned : bodies) {
        BodyRecord& b = *owned;
        b.movedThisStep = false;
        b.written = false;
        if (!b.inWorld) continue;
        const GameObject& go = *b.owner;
        const Transform& t = go.GetTransform();
        if (t.Parent() != b.parentSeen) {
            b.parentSeen = t.Parent();
            RecomputeDepths(t);
        }
        btRigidBody& rb = *b.rb;
        const std::uint64_t version = t.ChangeVersion();
        const bool moved = version != b.versionSeen;
        if (moved) {
            // Game code moved it: a kinematic body travels there during the step (Bullet
            // derives its velocity from the move); a dynamic one is teleported, velocity kept.
            b.versionSeen = version;
            const btTransform objectPose = ObjectPose(t);
            const btTransform pose = objectPose * b.principal;
            rb.setWorldTransform(pose);
            if (!b.kinematic) rb.setInterpolationWorldTransform(pose);
            b.writtenPose = pose;
            rb.activate(true);
            world->updateSingleAabb(&rb);  // queries before the next step see it there
            if (b.kinematic) WakePartners(b);
            b.movedThisStep = true;
            SyncColliderPoses(b, objectPose, true);
        } else if (b.childColliders || !b.triggers.empty()) {
            SyncColliderPoses(b, btTransform::getIdentity(), false);
        } else {
            // Every collider on the body's own object: only a layer change can need work.
            const int layer = go.Layer() & 31;
            for (ColliderRecord* c : b.solids)
                if (c->layer != layer) MarkDirty(*c);
        }
        b.activeBefore = rb.isActive();
        if (b.activeBefore && !b.kinematic) b.velocityBefore = rb.getLinearVelocity();
        if (!b.triggers.empty()) {
            // A trigger sleeps with its body, so a resting body in a trigger costs no tests.
            const int state = b.activeBefore ? ACTIVE_TAG : ISLAND_SLEEPING;
            for (ColliderRecord* c : b.triggers)
                if (c->inWorld) c->object->forceActivationState(state);
        }
    }
    for (ColliderRecord* c : rehome) {
        DetachCollider(*c);
        c->body = NearestBody(*c->collider);
        AttachCollider(*c);
    }
    rehome.clear();
}

void WorldImpl::SyncColliderPoses(BodyRecord& b, const btTransform& objectPoseIn, bool bodyMoved) {
    bool havePose = bodyMoved;
    btTransform objectPose = objectPoseIn;
    auto pose = [&]() -> const btTransform& {
        if (!havePose) {
            objectPose = ObjectPose(TransformOf(*b.body));
            havePose = true;
        }
        return objectPose;
    };
    auto visit = [&](ColliderRecord& c) {
        const GameObject& go = *c.owner;
        if ((go.Layer() & 31) != c.layer) MarkDirty(c);
        const Transform& t = go.GetTransform();
        bool localMoved = false;
        if (c.onBodyObject) {
            if (bodyMoved && t.LossyScale() != c.scale) MarkDirty(c);
        } else {
            const std::uint64_t version = t.ChangeVersion();
            if (version != c.versionSeen) {
                c.versionSeen = version;
                if (t.Parent() != c.parentSeen) {
                    c.parentSeen = t.Parent();
                    if (NearestBody(*c.collider) != c.body) {
                        rehome.push_back(&c);  // moved under another body: after this pass
                        return;
                    }
                }
                if (t.LossyScale() != c.scale) MarkDirty(c);
                const btTransform local = pose().inverse() * ColliderFrame(c);
                if (PosesDiffer(local, c.localPose)) {
                    c.localPose = local;
                    localMoved = true;
                    if (!c.isTrigger) {
                        b.shapeDirty = true;
                        MarkDirty(b);
                    }
                }
            }
        }
        if (c.isTrigger && c.inWorld && (bodyMoved || localMoved)) {
            c.object->setWorldTransform(pose() * c.localPose);
            world->updateSingleAabb(c.object.get());
        }
    };
    for (ColliderRecord* c : b.solids) visit(*c);
    for (ColliderRecord* c : b.triggers) visit(*c);
}

void WorldImpl::SyncStatics() {
    for (auto& owned : colliders) {
        ColliderRecord& c = *owned;
        if (c.body || !c.inWorld) continue;
        const Transform& t = c.owner->GetTransform();
        if ((c.owner->Layer() & 31) != c.layer) MarkDirty(c);
        const std::uint64_t version = t.ChangeVersion();
        if (version == c.versionSeen) continue;
        c.versionSeen = version;
        if (t.Parent() != c.parentSeen) {
            c.parentSeen = t.Parent();
            if (NearestBody(*c.collider)) {
                DetachCollider(c);
                c.body = NearestBody(*c.collider);
                AttachCollider(c);
                continue;
            }
        }
        if (t.LossyScale() != c.scale) {
            MarkDirty(c);
            continue;
        }
        const btTransform frame = ColliderFrame(c);
        if (!PosesDiffer(frame, c.localPose)) continue;
        c.localPose = frame;
        c.object->setWorldTransform(frame);
        c.object->setInterpolationWorldTransform(frame);
        world->updateSingleAabb(c.object.get());
    }
}

void WorldImpl::SyncParked() {
    for (auto& owned : bodies) {
        BodyRecord& b = *owned;
        if (!b.parked || !b.holder) continue;
        Transform& t = TransformOf(*b.body);
        JointRecord& j = *b.holder;
        BodyRecord* holder = j.a == &b ? j.b : j.a;
        const bool own = t.ChangeVersion() != b.versionSeen;
        const bool holderMoved = holder && holder->movedThisStep;
        if (own && !holderMoved) {
            // Moved by game code while held: the joint holds it where it now is.
            const btTransform aPose = ObjectPose(TransformOf(*j.a->body));
            j.relPose = j.b ? ObjectPose(TransformOf(*j.b->body)).inverse() * aPose : aPose;
        } else if (!own && holderMoved) {
            // Carried by its holder, as the joint would.
            const btTransform holderPose = ObjectPose(TransformOf(*holder->body));
            const btTransform mine = j.a == &b ? holderPose * j.relPose : holderPose * j.relPose.inverse();
            t.SetPositionAndRotation(ToGlm(mine.getOrigin()), ToGlm(mine.getRotation()));
        }
        b.versionSeen = t.ChangeVersion();
        if ((own || holderMoved) && !b.triggers.empty()) FollowTriggers(b, ObjectPose(t));
    }
}

void WorldImpl::FollowTriggers(BodyRecord& b, const btTransform& objectPose) {
    for (ColliderRecord* c : b.triggers) {
        if (!c->inWorld) continue;
        c->object->setWorldTransform(objectPose * c->localPose);
        world->updateSingleAabb(c->object.get());
    }
}

void WorldImpl::WriteBack() {
    // Bodies below other bodies are written after them, parents first, so that a child's
    // world pose is set after its parent moved it. Most bodies have none above them.
    deeper.clear();
    for (auto& owned : bodies) {
        BodyRecord& b = *owned;
        if (!b.inWorld || b.kinematic || (!b.activeBefore && !b.rb->isActive())) continue;
        if (b.bodyDepth == 0) WriteBody(b, nullptr);
        else deeper.push_back(&b);
    }
    if (deeper.empty()) return;
    std::stable_sort(deeper.begin(), deeper.end(),
                     [](const BodyRecord* x, const BodyRecord* y) { return x->bodyDepth < y->bodyDepth; });
    // Siblings share a parent that no longer moves in this pass: invert it once.
    ParentCache cache;
    for (BodyRecord* b : deeper) WriteBody(*b, &cache);
}

void WorldImpl::WriteBody(BodyRecord& b, ParentCache* cache) {
    const btTransform& pose = b.rb->getWorldTransform();
    Transform& t = TransformOf(*b.body);
    // A body that moved less than a hair since its transform was written keeps it, so bodies
    // resting awake cost no transform updates; unless a parent body's write just moved it.
    if (!MovedMoreThan(pose, b.writtenPose, WriteTolerance) && t.ChangeVersion() == b.versionSeen) return;
    b.writtenPose = pose;
    const btTransform objectPose = pose * b.principalInverse;
    const glm::vec3 p = ToGlm(objectPose.getOrigin());
    const glm::quat q = ToGlm(objectPose.getRotation());
    const Transform* up = t.Parent();
    if (up && cache) {
        if (up != cache->parent) {
            cache->parent = up;
            cache->inverse = glm::inverse(up->LocalToWorld());
            cache->turnInverse = glm::inverse(up->Rotation());
        }
        t.SetLocalPosition(glm::vec3(cache->inverse * glm::vec4(p, 1.0f)));
        t.SetLocalRotation(cache->turnInverse * q);
    } else {
        t.SetPositionAndRotation(p, q);
    }
    // Nothing written later moves this transform or its colliders' (only deeper bodies follow).
    b.versionSeen = t.ChangeVersion();
    for (ColliderRecord* c : b.solids)
        if (!c->onBodyObject) c->versionSeen = TransformOf(*c->collider).ChangeVersion();
    if (!b.triggers.empty()) {
        for (ColliderRecord* c : b.triggers)
            if (!c->onBodyObject) c->versionSeen = TransformOf(*c->collider).ChangeVersion();
        FollowTriggers(b, objectPose);
    }
}

void WorldImpl::CheckJoints() {
    for (auto& owned : joints) {
        JointRecord& j = *owned;
        if (!j.inWorld) continue;
        // A sleeping pair was not solved: its feedback is from an earlier step.
        if (!j.a->rb->isActive() && !(j.b && j.b->rb->isActive())) continue;
        const btRigidBody& a = *j.a->rb;
        const btVector3 force = j.feedback.m_appliedForceBodyA;
        // Bullet's torque is about a's centre of mass; the joint's own torque is about its
        // anchor (a's object origin), where the linear rows act.
        const btVector3 anchor = a.getWorldTransform() * j.a->principalInverse.getOrigin();
        const btVector3 torque = j.feedback.m_appliedTorqueBodyA - (anchor - a.getCenterOfMassPosition()).cross(force);
        j.force = ToGlm(force);
        j.torque = ToGlm(torque);
        const float f = force.length(), tq = torque.length();
        if (f > j.joint->BreakForce() || tq > j.joint->BreakTorque()) {
            RemoveConstraint(j);
            j.broken = true;
            breaks.push_back({Ref<FixedJoint>(j.joint), f});
        }
    }
}

void WorldImpl::DeliverEvents() {
    // Into lists kept from step to step, so that a step allocates nothing once they have grown;
    // a handler that delivers again (it should not) gets lists of its own.
    std::vector<Break> ownBreaks;
    std::vector<ContactEvent> ownEvents;
    const bool outermost = !delivering;
    std::vector<Break>& broken = outermost ? brokenScratch : ownBreaks;
    std::vector<ContactEvent>& events = outermost ? deliveredScratch : ownEvents;
    delivering = true;
    broken.clear();
    broken.swap(breaks);
    for (Break& br : broken) {
        FixedJoint* joint = br.joint.Get();
        if (!joint) continue;
        std::vector<Ref<Component>> ownTargets;
        std::vector<Ref<Component>>& targets = outermost ? breakTargets : ownTargets;
        targets.clear();
        for (const auto& c : joint->GetGameObject().Components()) targets.emplace_back(c.get());
        for (Ref<Component>& r : targets)
            if (Component* c = r.Get(); c && c->IsActiveAndEnabled()) c->OnJointBreak(br.force);
        targets.clear();  // no lifelines held past the step
        // Every handle to the joint reads empty from here on.
        if (FixedJoint* still = br.joint.Get())
            if (Runtime* rt = Runtime::CurrentOrNull()) rt->DestroyImmediate(still);
    }
    broken.clear();
    contacts.TakeEvents(events);
    for (ContactEvent& e : events) contacts.Deliver(e);
    events.clear();
    if (outermost) delivering = false;
}

void WorldImpl::DeliverExitsNow(std::vector<ContactEvent> exits) {
    for (ContactEvent& e : exits) contacts.Deliver(e);
}

}  // namespace engine::detail
