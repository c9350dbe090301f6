/*
 * Makes tweens that read and write a Transform through small closures. Plain moves, scales and
 * turns go through Bound, which wraps a getter and setter in a ValueTween; shakes and punches go
 * through Walk, which plays a ShakeTween path around a captured start. Both set the transform's
 * Life as target before Launch hands the state to the manager. The closures hold a bare pointer to
 * the transform, so they depend on that binding to stop the tween when its object is destroyed.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>
#include <vector>

#include "engine/tween/ShakeTween.h"

namespace engine::Tween {

namespace {
// T is named by the caller, as in Bound<float>, because it picks the ValueTween type, while the
// closure types are deduced.
template <class T, class Get, class Set>
Tweener Bound(Transform& transform, Get get, Set set, const T& to, float duration) {
    auto state = std::make_shared<ValueTween<T>>(get, set, to);
    state->target = transform.Life();
    return Launch(std::move(state), duration);
}

// One world axis; the other two are read when each step is written, so tweens of
// different axes can run side by side.
Tweener MoveWorldAxis(Transform& transform, int axis, float to, float duration) {
    // `axis` indexes the glm vector directly, so it must be 0, 1 or 2.
    Transform* t = &transform;
    return Bound<float>(
        transform, [t, axis] { return t->Position()[axis]; },
        [t, axis](const float& v) {
            glm::vec3 p = t->Position();
            p[axis] = v;
            t->SetPosition(p);
        },
        to, duration);
}

// The same read, change one coordinate and write back, but on the local position, so the axes are
// those of the parent.
Tweener MoveLocalAxis(Transform& transform, int axis, float to, float duration) {
    Transform* t = &transform;
    return Bound<float>(
        transform, [t, axis] { return t->LocalPosition()[axis]; },
        [t, axis](const float& v) {
            glm::vec3 p = t->LocalPosition();
            p[axis] = v;
            t->SetLocalPosition(p);
        },
        to, duration);
}

enum class Channel { Position, Rotation, Scale };

// A shake or punch path walked on one channel, measured from its value at the start.
Tweener Walk(Transform& transform, Channel channel, std::vector<glm::vec3> path, float duration) {
    Transform* t = &transform;
    // Shared, because `capture` and `offset` are separate closures: what the first stores when the
    // tween begins must be seen by the second on later steps. Only one of `origin` and `turn` is
    // used, depending on the channel.
    auto origin = std::make_shared<glm::vec3>(0.0f);
    auto turn = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
    auto capture = [t, channel, origin, turn] {
        if (channel == Channel::Rotation) *turn = t->LocalRotation();
        else *origin = channel == Channel::Position ? t->LocalPosition() : t->LocalScale();
    };
    auto offset = [t, channel, origin, turn](const glm::vec3& d) {
        // Multiplying on the right applies the offset in the transform's own captured axes. A zero
        // offset gives back the captured rotation.
        if (channel == Channel::Rotation) t->SetLocalRotation(*turn * Transform::FromEuler(d));
        else if (channel == Channel::Position) t->SetLocalPosition(*origin + d);
        else t->SetLocalScale(*origin + d);
    };
    auto state = std::make_shared<ShakeTween>(std::move(path), capture, offset);
    state->target = transform.Life();
    Tweener handle = Launch(std::move(state), duration);
    // Has to follow Launch, which overwrites the ease with the manager's default. OffsetAt already
    // smooths each swing, so linear progress keeps the swings evenly spaced in time.
    handle.SetEase(Ease::Linear);
    return handle;
}
}  // namespace

// Writes all three coordinates at each step, so unlike the one-axis tweens it cannot share the
// position with a MoveX running beside it; the later write wins.
Tweener Move(Transform& transform, const glm::vec3& to, float duration) {
    Transform* t = &transform;
    return Bound<glm::vec3>(
        transform, [t] { return t->Position(); }, [t](const glm::vec3& v) { t->SetPosition(v); }, to, duration);
}

Tweener MoveX(Transform& transform, float to, float duration) { return MoveWorldAxis(transform, 0, to, duration); }
Tweener MoveY(Transform& transform, float to, float duration) { return MoveWorldAxis(transform, 1, to, duration); }
Tweener MoveZ(Transform& transform, float to, float duration) { return MoveWorldAxis(transform, 2, to, duration); }

Tweener MoveLocal(Transform& transform, const glm::vec3& to, float duration) {
    Transform* t = &transform;
    return Bound<glm::vec3>(
        transform, [t] { return t->LocalPosition(); }, [t](const glm::vec3& v) { t->SetLocalPosition(v); }, to,
        duration);
}

Tweener MoveLocalX(Transform& transform, float to, float duration) { return MoveLocalAxis(transform, 0, to, duration); }
Tweener MoveLocalY(Transform& transform, float to, float duration) { return MoveLocalAxis(transform, 1, to, duration); }
Tweener MoveLocalZ(Transform& transform, float to, float duration) { return MoveLocalAxis(transform, 2, to, duration); }

Tweener Scale(Transform& transform, const glm::vec3& to, float duration) {
    Transform* t = &transform;
    return Bound<glm::vec3>(
        transform, [t] { return t->LocalScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); }, to, duration);
}

// The vec3 argument selects the overload above, so this does not call itself.
Tweener Scale(Transform& transform, float to, float duration) { return Scale(transform, glm::vec3(to), duration); }

// The mode matters for whole turns: going from 0 to 720 degrees on y, FastBeyond360 runs the
// number up and spins twice, while the quaternion built from 720 is the same orientation as 0, so
// Fast does not turn at all.
Tweener Rotate(Transform& transform, const glm::vec3& to, float duration, RotateMode mode) {
    Transform* t = &transform;
    if (mode == RotateMode::FastBeyond360) {
        return Bound<glm::vec3>(
            transform, [t] { return t->EulerAngles(); }, [t](const glm::vec3& v) { t->SetEulerAngles(v); }, to,
            duration);
    }
    return RotateQuaternion(transform, Transform::FromEuler(to), duration);
}

// Chooses as Rotate does, but both the start and the written values are relative to the parent.
Tweener RotateLocal(Transform& transform, const glm::vec3& to, float duration, RotateMode mode) {
    Transform* t = &transform;
    if (mode == RotateMode::FastBeyond360) {
        return Bound<glm::vec3>(
            transform, [t] { return t->LocalEulerAngles(); }, [t](const glm::vec3& v) { t->SetLocalEulerAngles(v); },
            to, duration);
    }
    return RotateLocalQuaternion(transform, Transform::FromEuler(to), duration);
}

// Also serves Rotate in Fast mode, so a change here affects both.
Tweener RotateQuaternion(Transform& transform, const glm::quat& to, float duration) {
    Transform* t = &transform;
    return Bound<glm::quat>(
        transform, [t] { return t->Rotation(); }, [t](const glm::quat& q) { t->SetRotation(q); }, to, duration);
}

Tweener RotateLocalQuaternion(Transform& transform, const glm::quat& to, float duration) {
    Transform* t = &transform;
    return Bound<glm::quat>(
        transform, [t] { return t->LocalRotation(); }, [t](const glm::quat& q) { t->SetLocalRotation(q); }, to,
        duration);
}

// The path is drawn at this call, while the rotation it swings around is captured only when the
// tween begins. `duration` is used twice: for the swing count (0.5 seconds at 10 per second gives
// 5) and for the running time. An axis with zero strength stays still.
Tweener ShakeRotation(Transform& transform, float duration, const glm::vec3& strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Walk(transform, Channel::Rotation, ShakeTween::ShakePath(duration, strength, vibrato, randomness, fadeOut),
                duration);
}

Tweener ShakePosition(Transform& transform, float duration, const glm::vec3& strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Walk(transform, Channel::Position, ShakeTween::ShakePath(duration, strength, vibrato, randomness, fadeOut),
                duration);
}

Tweener ShakeScale(Transform& transform, float duration, const glm::vec3& strength, int vibrato, float randomness,
                   bool fadeOut) {
    return Walk(transform, Channel::Scale, ShakeTween::ShakePath(duration, strength, vibrato, randomness, fadeOut),
                duration);
}

// Over one second at the default 10 swings, a punch of 30 degrees goes to 30, then -27, then 24
// when elasticity is 1.
Tweener PunchRotation(Transform& transform, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    return Walk(transform, Channel::Rotation, ShakeTween::PunchPath(duration, punch, vibrato, elasticity), duration);
}

// With elasticity 0 the backward swings have no reach, so the position returns to its start
// without passing it.
Tweener PunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    return Walk(transform, Channel::Position, ShakeTween::PunchPath(duration, punch, vibrato, elasticity), duration);
}

// Added to the captured scale as in ShakeScale, so a punch of 0.2 on scale 1 peaks at 1.2.
Tweener PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    return Walk(transform, Channel::Scale, ShakeTween::PunchPath(duration, punch, vibrato, elasticity), duration);
}

}  // namespace engine::Tween
