/*
 * Moves the wheel's rigidbody from launch to standstill. Push records the launch speed, so the
 * launch velocity must already be set when it is called; that speed later sets how fast the wheel
 * is driven. FixedUpdate applies no drive until TouchGround is called, then steers, accelerates
 * and clamps the velocity on each step. Once SetFinish is called, FixedUpdate only brakes the
 * wheel and holds it before the z given to HoldBefore.
 */
#include "game/gameplay/launch/Wheel.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelController.h"
#include "game/gameplay/launch/RotationMath.h"
#include "game/gameplay/traffic/Car.h"

namespace {

// Below this speed on the finish track the wheel brakes hard.
constexpr float FinishBrakeSpeed = 10.0f;

}  // namespace

void Wheel::Awake() {
    rb = GetComponent<engine::Rigidbody>();
    col = GetGameObject().GetComponentInChildren<engine::Collider>();
    const float x0 = GetTransform().Position().x;
    // The lane limits are offsets from the wheel's x at this moment, so the wheel has to stand in
    // its starting place before Awake runs.
    wheelBoundary = {x0 + boundary.x, x0 + boundary.y};
    if (LevelController* level = LevelController::Instance()) moveDirection = level->MoveDirection();
}

void Wheel::FixedUpdate() {
    engine::Rigidbody* body = rb.Get();
    if (!body) return;
    if (onFinishTrack) {
        // A brake set through SetFinishBrake acts at any speed; without one, drag is raised only
        // after the wheel has slowed below the threshold.
        if (finishBrake > 0.0f) {
            body->SetDrag(finishBrake);
            body->SetAngularDrag(finishBrake);
        } else if (glm::length(body->Velocity()) < FinishBrakeSpeed) {
            body->SetDrag(1.0f);
            body->SetAngularDrag(1.0f);
        }
        // The end block holds the wheel: it comes to rest against it, never rolls or flies
        // over it into the field. The step is cut so the wheel arrives exactly at its face.
        glm::vec3 position = GetTransform().Position();
        glm::vec3 v = body->Velocity();
        // Free distance between the wheel's front and the hold line; negative once the front is
        // past it, and the wheel is then moved back by that amount.
        const float room = holdZ - (position.z + HalfLength());
        const float dt = engine::Time::DeltaTime();
        if (room < 0.0f) {
            position.z += room;
            GetTransform().SetPosition(position);
        }
        if (v.z > 0.0f && v.z * dt >= room) {
            // With 0.1 units of room and a step of 0.02 s, the speed is cut to 5, which covers
            // exactly the room left. With no room it becomes 0.
            v.z = dt > 0.0f ? std::max(room, 0.0f) / dt : 0.0f;
            v.y = std::min(v.y, 0.0f);
            body->SetVelocity(v);
            body->SetAngularVelocity(glm::vec3(0.0f));
        }
        return;
    }
    // In flight after the launch the wheel gets no steering, drive or clamping, so it keeps the
    // full launch velocity until the first touch.
    if (!groundTouched) return;

    const float acceleration = IsGrounded() ? accelerationOnGround : accelerationInAir;
    const glm::vec3 position = GetTransform().Position();
    const float x = position.x;
    if (x < wheelBoundary.x || x > wheelBoundary.y) {
        // Back into the lane: toward the centre line ten units ahead, always at the same strength.
        body->AddForceAtPosition(glm::normalize(glm::vec3(-x, 0.0f, 10.0f)), position, engine::ForceMode::Acceleration);
    } else if (LevelController* level = LevelController::Instance()) {
        // Toward the nearest car, harder the farther it is to the side.
        if (Car* car = level->GetNearestCar())
            body->AddForceAtPosition({car->GetTransform().Position().x - x, 0.0f, 0.0f}, position,
                                     engine::ForceMode::Acceleration);
    }
    // Only the speed along moveDirection counts here, so sideways or vertical motion doesn't hold
    // back the drive. Above DriveSpeed the wheel isn't braked, just no longer pushed.
    if (glm::dot(body->Velocity(), moveDirection) < DriveSpeed())
        body->AddForceAtPosition(moveDirection * acceleration, GetForcePosition(), engine::ForceMode::Acceleration);
    ClampVelocity();
    GetTransform().SetRotation(RotationMath::RollOnly(GetTransform().Rotation()));
}

float Wheel::CurrentSpeed() const {
    const engine::Rigidbody* body = rb.Get();
    return body ? std::min(glm::length(body->Velocity()), maxMoveSpeed) : 0.0f;
}

void Wheel::Push() {
    // Read before anything else changes the velocity; DriveSpeed and HitSpeed both depend on this
    // value for the rest of the run.
    if (const engine::Rigidbody* body = rb.Get()) launchSpeed = glm::length(body->Velocity());
    engine::Tween::RotateQuaternion(GetTransform(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 0.1f);
    OnPushed.Raise();
}

void Wheel::TouchGround() { groundTouched = true; }

float Wheel::DriveSpeed() const {
    // std::clamp requires its lower bound not to exceed the upper one, so this case is settled
    // first and the maximum wins.
    if (minDriveSpeed >= maxMoveSpeed) return maxMoveSpeed;
    return std::clamp(launchSpeed, minDriveSpeed, maxMoveSpeed);
}

// Unlike DriveSpeed this has no lower bound, so a weak launch keeps a low hit speed even while the
// wheel is driven faster.
float Wheel::HitSpeed() const { return std::min(launchSpeed, maxMoveSpeed); }

bool Wheel::IsGrounded() const {
    // GetSize is half the collider's height, so the ray from the centre reaches 0.5 units below
    // the wheel's underside.
    return engine::Physics::Raycast(GetTransform().Position(), {0.0f, -1.0f, 0.0f}, GetSize() + 0.5f, groundMask,
                                    engine::QueryTriggerInteraction::Ignore);
}

float Wheel::GetSize() const {
    const engine::Collider* collider = col.Get();
    return collider ? collider->Bounds().extents.y : 0.0f;
}

glm::vec3 Wheel::GetForcePosition() const { return GetTransform().Position() + forceDirection * GetSize(); }

void Wheel::ClampVelocity() {
    engine::Rigidbody* body = rb.Get();
    if (!body) return;
    glm::vec3 v = body->Velocity();
    const float speed = glm::length(v);
    // Scales the whole vector, keeping its direction; the second test avoids dividing by zero when
    // the maximum is 0 and the wheel stands still.
    if (speed >= maxMoveSpeed && speed > 0.0f) v *= maxMoveSpeed / speed;
    // The sideways and rise limits come after the scaling and cut single components, so they can
    // change the direction of travel.
    v.x = std::max(velocityXMinMax.x, std::min(v.x, velocityXMinMax.y));
    v.y = std::min(v.y, maxRiseSpeed);
    body->SetVelocity(v);
    body->SetAngularVelocity({body->AngularVelocity().x, 0.0f, 0.0f});
}

void Wheel::AlignVelocity() {
    engine::Rigidbody* body = rb.Get();
    if (!body) return;
    glm::vec3 v = body->Velocity();
    // Right of x = 0 the new sideways speed lies between the lower limit and 0, otherwise between
    // 0 and the upper limit. With limits of opposite sign this heads the wheel back to the centre.
    v.x = GetTransform().Position().x > 0.0f ? engine::Random::Range(velocityXMinMax.x, 0.0f)
                                             : engine::Random::Range(0.0f, velocityXMinMax.y);
    body->SetVelocity(v);
}

void Wheel::SetFinish() { onFinishTrack = true; }

void Wheel::HoldBefore(float endZ) { holdZ = endZ; }

// A negative drag becomes 0, which selects the speed-dependent braking in FixedUpdate.
void Wheel::SetFinishBrake(float drag) { finishBrake = std::max(drag, 0.0f); }

float Wheel::HalfLength() const {
    const engine::Collider* collider = col.Get();
    return collider ? collider->Bounds().extents.z : 0.0f;
}

void Wheel::PushForward(float forcePower) {
    engine::Rigidbody* body = rb.Get();
    if (!body) return;
    // Added to the constraints already set, so those are kept while sideways movement is locked.
    body->SetConstraints(body->Constraints() | engine::RigidbodyConstraints::FreezePositionX);
    // Continuous detection keeps a fast body from passing through thin colliders between two
    // steps.
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    body->AddForceAtPosition(moveDirection * forcePower, GetForcePosition(), engine::ForceMode::VelocityChange);
}

void Wheel::SetMass(float mass) {
    if (engine::Rigidbody* body = rb.Get()) body->SetMass(mass);
}

void Wheel::PushToNearestCar(float jumpHeight) { StartRoutine(AddForceTimedRoutine(jumpHeight)); }

void Wheel::StopWheel() {
    engine::Rigidbody* body = rb.Get();
    if (!body) return;
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
    // Set last, after both velocities are cleared; as a kinematic body the wheel no longer
    // responds to forces, so later pushes don't move it.
    body->SetIsKinematic(true);
}

engine::Routine Wheel::AddForceTimedRoutine(float jumpHeight) {
    // Four pushes of 500 on four frames in a row, forward pitched up by jumpHeight degrees.
    float forceToAdd = 2000.0f;
    const float forceStep = 500.0f;
    const float pitch = glm::radians(jumpHeight);
    // A unit vector with no sideways part: a jumpHeight of 30 gives (0, 0.5, 0.87), so a larger
    // angle trades forward push for lift.
    const glm::vec3 direction{0.0f, std::sin(pitch), std::cos(pitch)};
    do {
        forceToAdd -= forceStep;
        // The body is looked up again for each push because the routine spans several frames and
        // the reference may have become empty in between.
        if (engine::Rigidbody* body = rb.Get())
            body->AddForceAtPosition(direction * forceStep, GetForcePosition(), engine::ForceMode::Acceleration);
        co_await engine::NextFrame();
    } while (forceToAdd > 0.0f);
}
