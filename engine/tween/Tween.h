#pragma once
// The front door of the tween facility: functions that make tweens and return handles to
// chain options on, for example
//   Tween::MoveLocal(transform, {0, 1, 0}, 0.25f).SetEase(Ease::OutBounce).OnComplete([] { ... });
// Tweens start themselves; a handle is only needed to change or stop one later. Transform,
// UI and material shortcuts live in their own headers and join this namespace. Everything
// here works on the tween manager of the current engine::Runtime.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace engine::Tween {

/// Starts `state` running for `duration` seconds with the default easing (engine use).
Tweener Launch(std::shared_ptr<TweenState> state, float duration);

/// Tweens the value behind `getter`/`setter` to `end` over `duration` seconds. The value
/// type (float, int, glm::vec2/3/4, glm::quat) is what the getter returns. Bind it to the
/// object that owns the value with SetTarget, so it dies with it.
template <class Getter, class Setter>
Tweener To(Getter&& getter, Setter&& setter, const std::decay_t<std::invoke_result_t<Getter&>>& end, float duration) {
    using T = std::decay_t<std::invoke_result_t<Getter&>>;
    auto state = std::make_shared<ValueTween<T>>(std::forward<Getter>(getter),
                                                 [set = std::forward<Setter>(setter)](const T& v) { set(v); }, end);
    return Launch(std::move(state), duration);
}

/// Tweens from `from` to `to` over `duration` seconds, handing each value to `onValue`.
template <class T>
Tweener Value(const T& from, const T& to, float duration, std::type_identity_t<std::function<void(const T&)>> onValue) {
    auto state = std::make_shared<ValueTween<T>>(nullptr, std::move(onValue), to);
    Tweener handle = Launch(state, duration);
    state->SetStart(from);
    return handle;
}

/// Runs `fn` after `seconds` (scaled, unless SetUpdate(true) is chained).
Tweener DelayedCall(float seconds, std::function<void()> fn);

/// A new, empty sequence; append parts in the same frame.
Sequence NewSequence();

/// Kills every tween bound to `target` (a GameObject also covers its components). With
/// `complete` each first jumps to its end and runs OnComplete. Returns how many.
int KillTweensOf(const Object& target, bool complete = false);
/// Kills every running tween. Returns how many.
int KillAll(bool complete = false);
/// Running tweens and sequences (parts of sequences not counted).
std::size_t ActiveCount();
/// Easing of tweens made from now on (OutQuad unless changed; sequences start linear).
void SetDefaultEase(Ease ease);

}  // namespace engine::Tween
