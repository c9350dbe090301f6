#pragma once
// Conversions between the engine's GLM values and Bullet's, and a transform's rigid pose.

#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace engine::detail {

/// GLM vector to Bullet.
inline btVector3 ToBt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
/// Bullet vector to GLM.
inline glm::vec3 ToGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
/// GLM rotation to Bullet.
inline btQuaternion ToBt(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
/// Bullet rotation to GLM.
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

/// World position and rotation of a transform, without its scale.
inline btTransform ObjectPose(const Transform& t) { return btTransform(ToBt(t.Rotation()), ToBt(t.Position())); }

/// True when two poses differ by more than a small tolerance (positions in units).
inline bool PosesDiffer(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > 1e-10f) return true;
    const btQuaternion qa = a.getRotation(), qb = b.getRotation();
    return std::abs(qa.dot(qb)) < 1.0f - 1e-7f;
}

/// True when the poses differ by more than `tolerance` in position (units) or in any axis
/// of rotation (the change of a unit axis vector).
inline bool MovedMoreThan(const btTransform& a, const btTransform& b, float tolerance) {
    const float t2 = tolerance * tolerance;
    if ((a.getOrigin() - b.getOrigin()).length2() > t2) return true;
    for (int i = 0; i < 3; ++i)
        if ((a.getBasis()[i] - b.getBasis()[i]).length2() > t2) return true;
    return false;
}

}  // namespace engine::detail
