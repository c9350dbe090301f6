#pragma once
// A rigid body: the physics world moves its object (dynamic), or it follows its transform
// and pushes others (kinematic). Colliders on its object and below it give it its shape.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

namespace detail {
class WorldImpl;
struct BodyRecord;
}  // namespace detail

class Rigidbody final : public Component {
public:
    /// A dynamic body of 1 kg with gravity, not yet in any world.
    Rigidbody() = default;
    /// Copies the settings only (mass, drags, flags); the copy starts at rest.
    Rigidbody(const Rigidbody& other);
    /// Leaves nothing behind: the world forgot it when it was disabled.
    ~Rigidbody() override;

    /// Mass in kilograms (at least 1e-7); kept while kinematic for when it turns dynamic.
    float Mass() const { return mass; }
    /// Sets the mass; inertia scales with it.
    void SetMass(float value);
    /// Linear drag per second: the speed falls by the factor exp(-drag * t).
    float Drag() const { return drag; }
    /// Sets the linear drag (0 or more).
    void SetDrag(float value);
    /// Angular drag per second, as Drag for the spin.
    float AngularDrag() const { return angularDrag; }
    /// Sets the angular drag (0 or more).
    void SetAngularDrag(float value);
    /// True when the body follows its transform and ignores forces.
    bool IsKinematic() const { return isKinematic; }
    /// Switches between kinematic and dynamic at any time; the pose is kept, and a body made
    /// dynamic keeps the velocity it moved with.
    void SetIsKinematic(bool value);
    /// True when gravity pulls the body.
    bool UseGravity() const { return useGravity; }
    /// Switches gravity for this body.
    void SetUseGravity(bool value);
    /// Axes (world) on which the body may not move or turn.
    RigidbodyConstraints Constraints() const { return constraints; }
    /// Sets the frozen axes; velocity along them is dropped.
    void SetConstraints(RigidbodyConstraints value);
    /// Discrete or continuous collision detection.
    engine::CollisionDetectionMode CollisionDetectionMode() const { return detectionMode; }
    /// Sets the detection mode; continuous keeps fast bodies from passing through thin ones.
    void SetCollisionDetectionMode(engine::CollisionDetectionMode value);
    /// Speed (units per second) below which a body at rest falls asleep after a while.
    float SleepThreshold() const { return sleepThreshold; }
    /// Sets the sleep speed; 0 keeps the body awake.
    void SetSleepThreshold(float value);

    /// Velocity of the centre of mass in world units per second.
    glm::vec3 Velocity() const;
    /// Sets the velocity (ignored while kinematic); a non-zero value wakes the body.
    void SetVelocity(const glm::vec3& value);
    /// Spin in radians per second about world axes.
    glm::vec3 AngularVelocity() const;
    /// Sets the spin (ignored while kinematic); a non-zero value wakes the body.
    void SetAngularVelocity(const glm::vec3& value);
    /// Velocity of the body at a world point, spin included.
    glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;
    /// World position of the centre of mass.
    glm::vec3 WorldCenterOfMass() const;

    /// Pushes the centre of mass (no spin). Ignored while kinematic.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// Pushes at a world point: off the centre of mass it also spins the body.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode = ForceMode::Force);
    /// Turns the body about world axes; Acceleration and VelocityChange ignore the inertia.
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    /// Puts the body to rest: it stops and stays until something touches or pushes it.
    void Sleep();
    /// Wakes a sleeping body.
    void WakeUp();
    /// True while the body rests asleep.
    bool IsSleeping() const;

    /// World position of the body's object.
    glm::vec3 Position() const;
    /// World rotation of the body's object.
    glm::quat Rotation() const;
    /// Moves the body to `position` for the next step (a kinematic body gets the velocity of the move).
    void MovePosition(const glm::vec3& position);
    /// Turns the body to `rotation` for the next step.
    void MoveRotation(const glm::quat& rotation);

    /// Joins the physics world with the colliders at and below its object.
    void OnEnable() override;
    /// Leaves the world; its colliders go to the next body above, or become static.
    void OnDisable() override;

private:
    friend class detail::WorldImpl;
    detail::BodyRecord* record = nullptr;  // set while the body is in the world
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float sleepThreshold = 0.15f;
    bool isKinematic = false;
    bool useGravity = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    engine::CollisionDetectionMode detectionMode = engine::CollisionDetectionMode::Discrete;
    glm::vec3 velocity{0.0f};         // kept while out of the world
    glm::vec3 angularVelocity{0.0f};  // kept while out of the world
};

}  // namespace engine
