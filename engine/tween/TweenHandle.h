#pragma once
// Weak handles to tweens. A handle never keeps a tween alive: once the tween has ended
// (finished, killed, or its target destroyed) every query reads false and every call does
// nothing, so game code may keep handles in fields and use them at any time.

#include <functional>
#include <memory>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"

namespace engine {

/// Control and queries shared by every kind of tween handle.
class TweenHandle {
public:
    /// An empty handle (reads as inactive).
    TweenHandle() = default;
    /// A handle to `state`.
    explicit TweenHandle(const std::shared_ptr<TweenState>& state) : state(state) {}

    /// True until the tween finishes or is killed (parts of a sequence: while it runs).
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    /// Stops advancing (parts of a sequence follow their sequence; this does nothing on them).
    void Pause();
    /// Resumes after Pause.
    void Play();
    /// Ends the tween. With `complete` the value jumps to its end and OnComplete runs;
    /// without it the value stays where it is and no callback runs.
    void Kill(bool complete = false);
    /// Seconds played since creation, delay included.
    float Elapsed() const;
    /// Seconds of one loop.
    float Duration() const;
    /// Same as IsActive().
    explicit operator bool() const { return IsActive(); }
    /// The shared timeline, or nullptr once the tween is gone (engine use).
    std::shared_ptr<TweenState> State() const { return state.lock(); }

protected:
    std::weak_ptr<TweenState> state;
};

/// The fluent options every tween and sequence takes. Each returns the handle itself, so
/// options chain; set them in the frame the tween is made, before it starts.
template <class Self>
class TweenOptions : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    /// Shapes progress with one of the standard easings.
    Self& SetEase(Ease ease) { return Edit([&](TweenState& s) { s.ease = ease; s.easeCurve.reset(); }); }
    /// Shapes progress with a curve over 0..1 (its value at 1 is where the tween ends).
    Self& SetEase(const AnimationCurve& curve) {
        return Edit([&](TweenState& s) { s.easeCurve = std::make_shared<const AnimationCurve>(curve); });
    }
    /// Waits `seconds` before the first loop starts.
    Self& SetDelay(float seconds) { return Edit([&](TweenState& s) { s.delay = seconds > 0.0f ? seconds : 0.0f; }); }
    /// Plays `count` loops (-1 forever) of the given kind.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Edit([&](TweenState& s) { s.loops = count; s.loopType = type; });
    }
    /// Runs on real time when `unscaledTime` is true, so slow motion and pauses of the
    /// time scale do not touch it. Ignored on parts of a sequence.
    Self& SetUpdate(bool unscaledTime) { return Edit([&](TweenState& s) { s.unscaled = unscaledTime; }); }
    /// Binds the tween's life to `target`: when it is destroyed the tween dies without callbacks.
    Self& SetTarget(const Object& target) { return Edit([&](TweenState& s) { s.target = target.Life(); }); }
    /// Runs `fn` once, when the delay is over and the tween starts.
    Self& OnStart(std::function<void()> fn) { return Edit([&](TweenState& s) { s.onStart = std::move(fn); }); }
    /// Runs `fn` after every step that wrote a value.
    Self& OnUpdate(std::function<void()> fn) { return Edit([&](TweenState& s) { s.onUpdate = std::move(fn); }); }
    /// Runs `fn` at the end of every loop.
    Self& OnStepComplete(std::function<void()> fn) {
        return Edit([&](TweenState& s) { s.onStepComplete = std::move(fn); });
    }
    /// Runs `fn` once when the last loop ends (never for endless loops unless killed completing).
    Self& OnComplete(std::function<void()> fn) { return Edit([&](TweenState& s) { s.onComplete = std::move(fn); }); }

protected:
    template <class F>
    Self& Edit(F&& change) {
        if (auto s = state.lock()) change(*s);
        return static_cast<Self&>(*this);
    }
};

/// Handle of a single tween (a value, a transform, a shake).
class Tweener : public TweenOptions<Tweener> {
public:
    using TweenOptions::TweenOptions;

    /// Reads the end as a change from the start value (moves "by" instead of "to").
    Tweener& SetRelative(bool relative = true);
    /// Starts from `value` instead of the current value, and jumps there at once. A float
    /// fills every component of a vector tween; Euler degrees work for rotation tweens.
    Tweener& From(float value);
    /// Starts from `value` (see From(float)).
    Tweener& From(int value);
    /// Starts from `value` (see From(float)).
    Tweener& From(const glm::vec2& value);
    /// Starts from `value` (see From(float)).
    Tweener& From(const glm::vec3& value);
    /// Starts from `value` (see From(float)).
    Tweener& From(const glm::vec4& value);
    /// Starts from `value` (see From(float)).
    Tweener& From(const glm::quat& value);
};

}  // namespace engine
