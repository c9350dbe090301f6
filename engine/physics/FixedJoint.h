#pragma once
// A fixed joint: holds its object's Rigidbody in its present placement relative to the
// connected body (or to the world when none is set). Over its break force or break torque
// the joint breaks: its object hears OnJointBreak and the joint component is destroyed.

#include <limits>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Rigidbody;
namespace detail {
class WorldImpl;
struct JointRecord;
}  // namespace detail

class FixedJoint final : public Component {
public:
    /// A joint to the world with infinite limits.
    FixedJoint() = default;
    /// Copies the settings; a connected body inside a cloned tree points at its copy.
    FixedJoint(const FixedJoint& other);
    /// Leaves nothing behind: the world forgot it when it was disabled.
    ~FixedJoint() override;

    /// The body held to, or nullptr for the world.
    Rigidbody* ConnectedBody() const { return connectedBody.Get(); }
    /// Sets the body held to (nullptr: the world); the placement is taken anew.
    void SetConnectedBody(Rigidbody* body);
    /// Force (newtons) above which the joint breaks; infinite by default.
    float BreakForce() const { return breakForce; }
    /// Sets the break force.
    void SetBreakForce(float value) { breakForce = value; }
    /// Torque (newton metres) above which the joint breaks; infinite by default.
    float BreakTorque() const { return breakTorque; }
    /// Sets the break torque.
    void SetBreakTorque(float value) { breakTorque = value; }
    /// True when the two held bodies may collide with each other (false by default).
    bool EnableCollision() const { return enableCollision; }
    /// Lets the held bodies collide or not; applies when the joint is next set up.
    void SetEnableCollision(bool value);
    /// Force the joint applied to its body in the last step (zero while it does not act).
    glm::vec3 CurrentForce() const;
    /// Torque the joint applied to its body about the joint's anchor in the last step.
    glm::vec3 CurrentTorque() const;

    /// Starts holding: the placement between the two bodies is taken at the next step.
    void OnEnable() override;
    /// Stops holding.
    void OnDisable() override;

private:
    friend class detail::WorldImpl;
    detail::JointRecord* record = nullptr;  // set while the joint is in the world
    Ref<Rigidbody> connectedBody;
    bool connectedSet = false;  // a body was set: once it is gone the joint holds nothing
    bool enableCollision = false;
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();
};

}  // namespace engine
