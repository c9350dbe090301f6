/*
 * Keeps a body's settings in the component and passes them to Bullet while the body is in a world.
 * A null `record` means it is in no world: setters then only store, and velocities come from the
 * fields. With a record, settings go through WorldImpl, while velocities, forces and sleep act on
 * the Bullet body directly. A parked body has a record but is not simulated, so pushes on it are
 * dropped and its state is read by other routes.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using detail::ToBt;
using detail::ToGlm;

namespace {

// The Bullet body while this one simulates (in the solver, not parked), else nullptr.
btRigidBody* Simulated(detail::BodyRecord* r) { return r && !r->parked ? r->rb.get() : nullptr; }

}  // namespace

// `record` and both velocities are left at their defaults, so the copy never shares the source's
// place in the world.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      sleepThreshold(other.sleepThreshold),
      isKinematic(other.isKinematic),
      useGravity(other.useGravity),
      constraints(other.constraints),
      detectionMode(other.detectionMode) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { PhysicsWorld::Current().Impl().AddBody(*this); }

void Rigidbody::OnDisable() {
    // The world is found through the record rather than Current(), so the body leaves the world
    // that holds its record.
    if (record) detail::WorldImpl::Of(*record).RemoveBody(*this);
}

void Rigidbody::SetMass(float value) {
    // Zero and negative values become 1e-7.
    mass = std::max(value, 1e-7f);
    if (record) detail::WorldImpl::Of(*record).ApplyBodySettings(*record);
}

void Rigidbody::SetDrag(float value) {
    drag = std::max(0.0f, value);
    if (record) detail::WorldImpl::Of(*record).ApplyBodySettings(*record);
}

void Rigidbody::SetAngularDrag(float value) {
    angularDrag = std::max(0.0f, value);
    if (record) detail::WorldImpl::Of(*record).ApplyBodySettings(*record);
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic == value) return;
    isKinematic = value;
    if (record) detail::WorldImpl::Of(*record).SetKinematic(*record, value);
}

void Rigidbody::SetUseGravity(bool value) {
    if (useGravity == value) return;
    useGravity = value;
    if (!record) return;
    detail::WorldImpl::Of(*record).ApplyBodySettings(*record);
    // Bullet does not move a sleeping body, so without this a sleeper would not react to the
    // change.
    if (btRigidBody* rb = Simulated(record)) rb->activate();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints = value;
    if (!record) return;
    detail::WorldImpl::Of(*record).ApplyBodySettings(*record);
    btRigidBody& rb = *record->rb;
    // Must follow ApplyBodySettings, so that the factors match the new constraints. A linear
    // factor of (1, 0, 1) turns velocity (3, -2, 5) into (3, 0, 5).
    rb.setLinearVelocity(rb.getLinearVelocity() * rb.getLinearFactor());
    rb.setAngularVelocity(rb.getAngularVelocity() * rb.getAngularFactor());
}

void Rigidbody::SetCollisionDetectionMode(engine::CollisionDetectionMode value) {
    detectionMode = value;
    if (record) detail::WorldImpl::Of(*record).ApplyBodySettings(*record);
}

void Rigidbody::SetSleepThreshold(float value) {
    sleepThreshold = std::max(0.0f, value);
    if (record) detail::WorldImpl::Of(*record).ApplyBodySettings(*record);
}

glm::vec3 Rigidbody::Velocity() const {
    if (!record) return velocity;
    if (record->parked) return ToGlm(detail::WorldImpl::Of(*record).ParkedVelocity(*record));
    return ToGlm(record->rb->getLinearVelocity());
}

void Rigidbody::SetVelocity(const glm::vec3& value) {
    // Tested before the record, so a kinematic body outside the world does not store the value
    // either.
    if (isKinematic) return;
    if (!record) {
        velocity = value;
        return;
    }
    btRigidBody* rb = Simulated(record);
    if (!rb) return;
    rb->setLinearVelocity(ToBt(value) * rb->getLinearFactor());
    // A zero value does not wake the body, so stopping a sleeper leaves it asleep.
    if (value != glm::vec3(0.0f)) rb->activate();
}

glm::vec3 Rigidbody::AngularVelocity() const {
    if (!record) return angularVelocity;
    if (record->parked) return glm::vec3(0.0f);
    return ToGlm(record->rb->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const glm::vec3& value) {
    if (isKinematic) return;
    if (!record) {
        angularVelocity = value;
        return;
    }
    btRigidBody* rb = Simulated(record);
    if (!rb) return;
    rb->setAngularVelocity(ToBt(value) * rb->getAngularFactor());
    if (value != glm::vec3(0.0f)) rb->activate();
}

// Bullet places a body's origin at its centre of mass. When not simulated, the centre is worked
// out from the object's pose and the record's `principal` offset; without a record it is the
// object's own position.
glm::vec3 Rigidbody::WorldCenterOfMass() const {
    if (btRigidBody* rb = Simulated(record)) return ToGlm(rb->getCenterOfMassPosition());
    const btTransform pose = detail::ObjectPose(GetTransform());
    return ToGlm(record ? (pose * record->principal).getOrigin() : pose.getOrigin());
}

// Adds spin × arm to the linear velocity: a resting centre with spin (0, 0, 2) gives (0, 6, 0) at
// a point 3 units along x.
glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& worldPoint) const {
    return Velocity() + glm::cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

// Force and Acceleration build up in Bullet until the next step; Impulse and VelocityChange alter
// the velocity at once. For mass 2 and a force of 10, Force accelerates by 5 and Acceleration by
// 10, since multiplying by mass cancels Bullet's division.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* rb = isKinematic ? nullptr : Simulated(record);
    if (!rb) return;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: rb->applyCentralForce(f); break;
        case ForceMode::Acceleration: rb->applyCentralForce(f * mass); break;
        case ForceMode::Impulse: rb->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: rb->setLinearVelocity(rb->getLinearVelocity() + f * rb->getLinearFactor()); break;
    }
    if (!f.fuzzyZero()) rb->activate();
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
    btRigidBody* rb = isKinematic ? nullptr : Simulated(record);
    if (!rb) return;
    const btVector3 f = ToBt(force);
    // Bullet expects the point relative to the centre of mass, in world axes.
    const btVector3 arm = ToBt(position) - rb->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: rb->applyForce(f, arm); break;
        case ForceMode::Acceleration: rb->applyForce(f * mass, arm); break;
        case ForceMode::Impulse: rb->applyImpulse(f, arm); break;
        // Goes through an impulse, unlike AddForce, so that the arm also adds spin; mass cancels
        // only in the linear part.
        case ForceMode::VelocityChange: rb->applyImpulse(f * mass, arm); break;
    }
    if (!f.fuzzyZero()) rb->activate();
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    btRigidBody* rb = isKinematic ? nullptr : Simulated(record);
    if (!rb) return;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: rb->applyTorque(t); break;
        // Inverting the world inverse inertia gives the inertia itself, which cancels Bullet's own
        // multiplication and leaves `t` as the angular acceleration.
        case ForceMode::Acceleration: rb->applyTorque(rb->getInvInertiaTensorWorld().inverse() * t); break;
        case ForceMode::Impulse: rb->applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange:
            rb->setAngularVelocity(rb->getAngularVelocity() + t * rb->getAngularFactor());
            break;
    }
    if (!t.fuzzyZero()) rb->activate();
}

void Rigidbody::Sleep() {
    btRigidBody* rb = isKinematic ? nullptr : Simulated(record);
    if (!rb) return;
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    rb->clearForces();
    // The forced call also overrides activation states that setActivationState would leave in
    // place, such as disabled deactivation.
    rb->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // `true` makes Bullet activate kinematic bodies too, which a plain activate() skips.
    if (btRigidBody* rb = Simulated(record)) rb->activate(true);
}

bool Rigidbody::IsSleeping() const {
    if (!record) return false;
    if (record->parked) {
        const detail::JointRecord* j = record->holder;
        // A parked body has no sleep state of its own to go by, so it takes that of the body on
        // the other side of its holding joint. With no such body it counts as asleep.
        const detail::BodyRecord* h = j ? (j->a == record ? j->b : j->a) : nullptr;
        return !h || h->rb->getActivationState() == ISLAND_SLEEPING;
    }
    return record->rb->getActivationState() == ISLAND_SLEEPING;
}

glm::vec3 Rigidbody::Position() const { return GetTransform().Position(); }

glm::quat Rigidbody::Rotation() const { return GetTransform().Rotation(); }

// Only the transform changes here, so Position() returns the new value at once, while Bullet
// receives it when the world syncs transforms.
void Rigidbody::MovePosition(const glm::vec3& position) { GetTransform().SetPosition(position); }

void Rigidbody::MoveRotation(const glm::quat& rotation) { GetTransform().SetRotation(rotation); }

}  // namespace engine
