/*
 * Places the camera rig relative to its target according to the record of the current view.
 * SetTraget picks the target and view, and FixedUpdate then eases position and rotation toward
 * that record, while ResetPosition jumps there directly. The rotation is worked out from the newly
 * eased position, and for views of a moving subject it is finally corrected to keep the target
 * inside a cone.
 */
#include "game/presentation/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

glm::quat Euler(const glm::vec3& degrees) { return engine::Transform::FromEuler(degrees); }

bool IsCrashView(PointOfView view) { return view == PointOfView::Crash || view == PointOfView::CrashFull; }

// The views that film a moving subject from a moving place: they keep it in the picture.
bool KeepsSubjectInFrame(PointOfView view) { return view == PointOfView::Follow || IsCrashView(view); }

}  // namespace

glm::quat CameraController::LookRotation(const glm::vec3& direction) {
    // A direction of almost no length can't be normalized, so the identity rotation stands in for
    // it.
    if (glm::dot(direction, direction) < 1e-12f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 forward = glm::normalize(direction);
    // Straight up or down has no "as near world up as can be": fall back on world forward.
    const glm::vec3 up = std::abs(forward.y) > 0.9999f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::quatLookAtLH(forward, up);
}

glm::quat CameraController::KeepInCone(const glm::quat& rotation, const glm::vec3& toTarget, float maxDegrees) {
    if (glm::dot(toTarget, toTarget) < 1e-12f) return rotation;
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 direction = glm::normalize(toTarget);
    // Rounding can push the dot product slightly past 1, where acos would return NaN.
    const float angle = std::acos(std::clamp(glm::dot(forward, direction), -1.0f, 1.0f));
    const float limit = glm::radians(std::max(0.0f, maxDegrees));
    if (angle <= limit) return rotation;
    glm::vec3 axis = glm::cross(forward, direction);
    // Straight behind: any axis across the forward one turns toward it; world up keeps the horizon.
    if (glm::dot(axis, axis) < 1e-12f) axis = glm::vec3(0.0f, 1.0f, 0.0f);
    // Turns by the excess only: at 50 degrees off with a limit of 18, the rotation moves 32
    // degrees and the target ends on the cone's edge. The axis is in world space, so the turn
    // multiplies from the left.
    return glm::angleAxis(angle - limit, glm::normalize(axis)) * rotation;
}

float CameraController::HalfNarrowFieldOfView() const {
    const engine::Camera* camera = mainCamera.Get();
    if (!camera) return 30.0f;
    const float halfVertical = glm::radians(camera->FieldOfView() * 0.5f);
    // The horizontal half angle follows from the tangent, not the angle itself: a 60 degree
    // vertical field at aspect 0.5625 gives atan(0.577 x 0.5625), about 18 degrees.
    const float halfHorizontal = std::atan(std::tan(halfVertical) * camera->Aspect());
    return glm::degrees(std::min(halfVertical, halfHorizontal));
}

void CameraController::SetTraget(engine::GameObject* newTarget, PointOfView pointOfView) {
    target = newTarget;
    currentView = pointOfView;
    metaOffset = glm::vec3(0.0f);
    // Only the start view snaps into place; the others glide from wherever the rig is. metaOffset
    // is cleared first because ResetPosition adds it.
    if (pointOfView == PointOfView::Start) ResetPosition();

    CameraPoint& point = CurrentCameraPoint();
    if (IsCrashView(point.pointOfView)) {
        // Each crash is filmed from a random side of the last one: the mirror stays in the record.
        const float side = engine::Random::Value() > 0.5f ? 1.0f : -1.0f;
        // Position x and yaw flip together, so the camera's angle stays mirrored along with its
        // side.
        point.possitionOffset.x *= side;
        point.rotationOffset.y *= side;
    }
}

void CameraController::ResetPosition() {
    engine::GameObject* followed = target.Get();
    if (!followed) return;
    const CameraPoint& point = CurrentCameraPoint();
    const glm::vec3 targetPosition = followed->GetTransform().Position();
    const glm::vec3 position = targetPosition + point.possitionOffset + metaOffset;
    GetTransform().SetPositionAndRotation(position,
                                          LookRotation(targetPosition - position) * Euler(point.rotationOffset));
}

void CameraController::ChangePositionOffset(int multiplier) {
    // Replaces the offset instead of adding to it: multiplier 2 gives half a unit backward along
    // the rig's present forward axis. The rig itself moves only at the next ResetPosition or
    // FixedUpdate.
    metaOffset = GetTransform().Forward() * static_cast<float>(multiplier) * -0.25f;
}

void CameraController::FixedUpdate() {
    engine::GameObject* followed = target.Get();
    if (!followed) return;
    const float dt = engine::Time::DeltaTime();
    const CameraPoint& point = CurrentCameraPoint();
    const glm::vec3 targetPosition = followed->GetTransform().Position();

    glm::vec3 desiredPosition;
    glm::quat desiredRotation;
    if (point.pointOfView == PointOfView::CrashFull) {
        const float k = Clamp01(5.0f * dt);
        const glm::vec3 positionOffset = previousPositionOffset + (point.possitionOffset - previousPositionOffset) * k;
        const glm::vec3 rotationOffset = previousRotationOffset + (point.rotationOffset - previousRotationOffset) * k;
        desiredPosition = targetPosition + positionOffset;
        desiredRotation = Euler(rotationOffset);
        previousPositionOffset = point.possitionOffset;
        previousRotationOffset = point.rotationOffset;
    } else {
        const float scale = point.pointOfView == PointOfView::Aim ? aimOffsetScale : 1.0f;
        desiredPosition = targetPosition + point.possitionOffset * scale;
        if (point.pointOfView == PointOfView::Start) desiredPosition += metaOffset;
        desiredRotation = Euler(point.rotationOffset);
    }

    engine::Transform& rig = GetTransform();
    // Covers a share of the remaining gap: moveSpeed 5 and a 0.02 s step close a tenth of it. The
    // clamp stops a long step from overshooting.
    const glm::vec3 position = rig.Position() + (desiredPosition - rig.Position()) * Clamp01(point.moveSpeed * dt);
    // Aims from the position just computed, with the record's angles applied on top in the look
    // direction's own frame.
    if (point.lookAt) desiredRotation = LookRotation(targetPosition - position) * desiredRotation;
    glm::quat rotation = glm::slerp(rig.Rotation(), desiredRotation, Clamp01(point.rotationSpeed * dt));
    // Comes after the slerp, whose lag could otherwise leave the target outside the picture.
    if (subjectFrameShare > 0.0f && KeepsSubjectInFrame(point.pointOfView))
        rotation = KeepInCone(rotation, targetPosition - position, HalfNarrowFieldOfView() * subjectFrameShare);
    rig.SetPositionAndRotation(position, rotation);
}
