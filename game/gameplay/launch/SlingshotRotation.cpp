/*
 * Turns sideways pointer movement into a yaw angle and rotates partToRotate toward it a little at
 * a time. Slingshot events drive it: begin-aim stores a starting pointer position, each aim step
 * measures movement from the last one and eases, and release hands the easing over to LateUpdate.
 * The yaw survives between aims, so a new aim continues from the old angle.
 */
#include "game/gameplay/launch/SlingshotRotation.h"

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "game/gameplay/launch/RotationMath.h"
#include "game/gameplay/launch/Slingshot.h"

namespace {

glm::vec3 PointerPosition() {
    const glm::vec2 p = engine::Input::PointerPosition();
    return {p.x, p.y, 0.0f};
}

}  // namespace

void SlingshotRotation::Awake() { slingshot = GetComponent<Slingshot>(); }

void SlingshotRotation::Start() {
    Slingshot* sling = slingshot.Get();
    if (!sling) return;
    sling->OnBeginAim.Subscribe(this, &SlingshotRotation::Slingshot_OnBeginAim);
    sling->OnAiming.Subscribe(this, &SlingshotRotation::Slingshot_OnAiming);
    sling->OnRelease.Subscribe(this, &SlingshotRotation::Slingshot_OnRelease);
}

// The isAiming test keeps one frame from easing twice, since RotateFirePoint already eases during
// an aim.
void SlingshotRotation::LateUpdate() {
    if (!isAiming) EaseToward(rotateTime * 0.5f * engine::Time::DeltaTime());
}

// Without this reset, the first aim step would count the jump from where the last aim ended.
void SlingshotRotation::Slingshot_OnBeginAim() { previousPosition = PointerPosition(); }

void SlingshotRotation::Slingshot_OnAiming() {
    isAiming = true;
    currentPosition = PointerPosition();
    deltaPosition = previousPosition - currentPosition;
    previousPosition = currentPosition;
    RotateFirePoint();
}

void SlingshotRotation::Slingshot_OnRelease() { isAiming = false; }

void SlingshotRotation::RotateFirePoint() {
    // Moving the finger right (positive screen x) raises the angle; the limits clamp each step,
    // so reversing the finger turns back at once.
    const float lo = std::min(firePointYAnlgeMinMax.x, firePointYAnlgeMinMax.y);
    const float hi = std::max(firePointYAnlgeMinMax.x, firePointYAnlgeMinMax.y);
    // deltaPosition is old minus new, hence the subtraction: 10 pixels right at speed 2.5 over
    // 0.02 s adds 0.5 degrees.
    currentYAnlge = std::clamp(currentYAnlge - deltaPosition.x * rotationSpeed * engine::Time::UnscaledDeltaTime(), lo, hi);
    EaseToward(rotateTime * engine::Time::DeltaTime());
}

void SlingshotRotation::EaseToward(float factor) {
    engine::GameObject* part = partToRotate.Get();
    if (!part) return;
    engine::Transform& t = part->GetTransform();
    const glm::quat target = glm::angleAxis(glm::radians(currentYAnlge), glm::vec3(0.0f, 1.0f, 0.0f));
    t.SetLocalRotation(RotationMath::NLerp(t.LocalRotation(), target, std::clamp(factor, 0.0f, 1.0f)));
}
