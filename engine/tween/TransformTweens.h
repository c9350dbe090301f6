#pragma once
// Transform tweens: moves (world, local, one axis), scale, rotations and shakes. Each is
// bound to the transform, so destroying its object kills the tween without callbacks, and
// Tween::KillTweensOf(transform) or (its game object) stops them.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

/// How Euler rotation tweens travel.
enum class RotateMode {
    Fast,           // the shortest turn to the target orientation (never more than 180 degrees)
    FastBeyond360,  // each Euler angle runs numerically to its target, so whole turns count
};

}  // namespace engine

namespace engine::Tween {

/// Moves to world position `to`.
Tweener Move(Transform& transform, const glm::vec3& to, float duration);
/// Moves the world x only.
Tweener MoveX(Transform& transform, float to, float duration);
/// Moves the world y only.
Tweener MoveY(Transform& transform, float to, float duration);
/// Moves the world z only.
Tweener MoveZ(Transform& transform, float to, float duration);
/// Moves to local position `to`.
Tweener MoveLocal(Transform& transform, const glm::vec3& to, float duration);
/// Moves the local x only.
Tweener MoveLocalX(Transform& transform, float to, float duration);
/// Moves the local y only.
Tweener MoveLocalY(Transform& transform, float to, float duration);
/// Moves the local z only.
Tweener MoveLocalZ(Transform& transform, float to, float duration);

/// Scales to local scale `to`.
Tweener Scale(Transform& transform, const glm::vec3& to, float duration);
/// Scales to `to` on every axis.
Tweener Scale(Transform& transform, float to, float duration);

/// Turns to world Euler angles `to` (degrees, z then x then y).
Tweener Rotate(Transform& transform, const glm::vec3& to, float duration, RotateMode mode = RotateMode::Fast);
/// Turns to local Euler angles `to` (degrees).
Tweener RotateLocal(Transform& transform, const glm::vec3& to, float duration, RotateMode mode = RotateMode::Fast);
/// Turns the shortest way to world rotation `to`.
Tweener RotateQuaternion(Transform& transform, const glm::quat& to, float duration);
/// Turns the shortest way to local rotation `to`.
Tweener RotateLocalQuaternion(Transform& transform, const glm::quat& to, float duration);

/// Shakes the local rotation by up to `strength` degrees per axis, `vibrato` swings per
/// second, each up to `randomness` degrees off straight back, shrinking when `fadeOut`.
/// Ends on the rotation it started from. Starts linear.
Tweener ShakeRotation(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
/// Shakes the local position by up to `strength` per axis (see ShakeRotation).
Tweener ShakePosition(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
/// Shakes the local scale by up to `strength` per axis (see ShakeRotation).
Tweener ShakeScale(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);
/// Knocks the local rotation toward `punch` degrees and springs back, swinging past by
/// `elasticity` (0..1) of the way, `vibrato` swings per second. Starts linear.
Tweener PunchRotation(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
/// Knocks the local position by `punch` and springs back (see PunchRotation).
Tweener PunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
/// Knocks the local scale by `punch` and springs back (see PunchRotation).
Tweener PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);

}  // namespace engine::Tween
