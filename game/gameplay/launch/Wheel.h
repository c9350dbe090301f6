#pragma once
// The projectile: a heavy wheel with a rigid body. From its first ground contact it drives
// itself forward every physics step, steers toward the nearest car ahead, is pushed back into
// its lane band and has its speed, drift and rise capped. The finish switches it to braking and
// shoves it forward and holds it before the end block; the level end freezes it.

#include <limits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

class Wheel : public engine::Component {
public:
    /// Cap of the speed (units per second).
    float maxMoveSpeed = 50.0f;
    /// Left (x) and right (y) lane limits as offsets from the starting world x.
    glm::vec2 boundary{0.0f, 0.0f};
    /// Direction from the centre to where driving forces act, scaled by the half-height.
    glm::vec3 forceDirection{0.0f};
    /// Layers that count as ground.
    int groundMask = 0;
    /// Forward drive while grounded.
    float accelerationOnGround = 50.0f;
    /// Forward drive while airborne.
    float accelerationInAir = 25.0f;
    /// Allowed range of lateral velocity.
    glm::vec2 velocityXMinMax{-2.0f, 2.0f};
    /// Cap of the upward speed on the road: a wheel bounced off a wreck hops. It neither flies
    /// over the cars behind it nor over the finish's entry (and its hold) into the field.
    float maxRiseSpeed = std::numeric_limits<float>::infinity();
    /// The drive holds the speed the wheel was launched with, but at least this much (and at
    /// most maxMoveSpeed): a strong launch rolls fast all the way, a weak one slowly. At
    /// maxMoveSpeed or above the drive always pushes.
    float minDriveSpeed = 50.0f;

    /// Raised by Push (the launch).
    engine::Event<> OnPushed;

    /// Length of the velocity, capped at maxMoveSpeed.
    float CurrentSpeed() const;
    /// The wheel's rigid body.
    engine::Rigidbody* Body() const { return rb.Get(); }
    /// False while the wheel is inside a jump trigger.
    bool CanJump() const { return canJump; }
    /// Sets CanJump.
    void SetCanJump(bool value) { canJump = value; }

    /// Tweens the rotation upright over 0.1 s, takes the launch speed the drive will hold and raises OnPushed.
    void Push();
    /// The forward speed the drive holds: the launch speed within minDriveSpeed and maxMoveSpeed.
    float DriveSpeed() const;
    /// The speed a hit carries: the launch speed, at most maxMoveSpeed. The drive's floor keeps
    /// a weak launch rolling but lends it no strength.
    float HitSpeed() const;
    /// Switches the drive on (first ground contact); repeated calls change nothing.
    void TouchGround();
    /// A ray straight down, GetSize() + 0.5 long, hits ground.
    bool IsGrounded() const;
    /// Half-height of the collider's world bounds.
    float GetSize() const;
    /// Position + forceDirection x GetSize().
    glm::vec3 GetForcePosition() const;
    /// Caps the speed, the lateral velocity and the upward speed; keeps only the rolling spin.
    void ClampVelocity();
    /// Replaces the lateral velocity by a random one toward the centre line.
    void AlignVelocity();
    /// Switches to the finish track (braking only).
    void SetFinish();
    /// On the finish track, the wheel's front never passes world z `endZ` (the end block's face).
    void HoldBefore(float endZ);
    /// World z the wheel's front may not pass on the finish track (+infinity: none).
    float HoldZ() const { return holdZ; }
    /// On the finish track, brake with this drag (per second, linear and angular) instead of
    /// the slow-speed brake; 0 keeps the slow-speed brake.
    void SetFinishBrake(float drag);
    /// Half the wheel's length along the road (its front is this far ahead of its centre).
    float HalfLength() const;
    /// Freezes x, switches to continuous collision and shoves the wheel forward.
    void PushForward(float forcePower);
    /// Sets the rigid body's mass.
    void SetMass(float mass);
    /// Starts the jump toward the car ahead (`jumpHeight` is an elevation angle in degrees).
    void PushToNearestCar(float jumpHeight);
    /// Zeroes the motion and makes the body kinematic.
    void StopWheel();

    /// Takes its body and collider, its lane limits and the level's forward direction.
    void Awake() override;
    /// The force model: braking on the finish track, else (once it touched ground) drive,
    /// lane return or pull toward the nearest car, the speed cap and rolling only.
    void FixedUpdate() override;

    /// True once the first ground contact switched the drive on.
    bool GroundTouched() const { return groundTouched; }
    /// True once the wheel is on the finish track.
    bool OnFinishTrack() const { return onFinishTrack; }
    /// Absolute lane limits in world x (left, right), fixed on creation.
    glm::vec2 WheelBoundary() const { return wheelBoundary; }

private:
    engine::Routine AddForceTimedRoutine(float jumpHeight);

    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Collider> col;
    glm::vec2 wheelBoundary{0.0f};
    glm::vec3 moveDirection{0.0f, 0.0f, 1.0f};
    bool onFinishTrack = false;
    bool groundTouched = false;
    bool canJump = true;
    float holdZ = std::numeric_limits<float>::infinity();
    float finishBrake = 0.0f;
    float launchSpeed = 0.0f;
};
