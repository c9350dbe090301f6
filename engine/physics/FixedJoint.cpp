/*
 * Joins the current world when enabled and leaves through its record when disabled. The setters
 * here store first and notify the world only while a record exists.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

FixedJoint::FixedJoint(const FixedJoint& other)
    : Component(other),
      connectedBody(other.connectedBody),
      connectedSet(other.connectedSet),
      enableCollision(other.enableCollision),
      breakForce(other.breakForce),
      breakTorque(other.breakTorque) {}

FixedJoint::~FixedJoint() = default;

void FixedJoint::OnEnable() { PhysicsWorld::Current().Impl().AddJoint(*this); }

void FixedJoint::OnDisable() {
    if (record) detail::WorldImpl::Of(*record).RemoveJoint(*this);
}

void FixedJoint::SetConnectedBody(Rigidbody* body) {
    connectedBody = body;
    // Remembered apart from the reference, so a body that has since gone can be told from none
    // set, which means holding to the world.
    connectedSet = body != nullptr;
    if (record) detail::WorldImpl::Of(*record).JointChanged(*this, true);
}

void FixedJoint::SetEnableCollision(bool value) {
    if (enableCollision == value) return;
    enableCollision = value;
    if (record) detail::WorldImpl::Of(*record).JointChanged(*this, false);
}

// A record can exist while its joint is not in the simulation, so both conditions are checked
// before its force is reported.
glm::vec3 FixedJoint::CurrentForce() const { return record && record->inWorld ? record->force : glm::vec3(0.0f); }

glm::vec3 FixedJoint::CurrentTorque() const { return record && record->inWorld ? record->torque : glm::vec3(0.0f); }

}  // namespace engine
