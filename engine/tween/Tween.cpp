/*
 * Creates tween states, registers them with the current TweenManager and returns handles to them;
 * the remaining functions pass straight through to that manager.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

namespace engine::Tween {

Tweener Launch(std::shared_ptr<TweenState> state, float duration) {
    TweenManager& manager = TweenManager::Current();
    state->duration = duration > 0.0f ? duration : 0.0f;
    state->ease = manager.DefaultEase();
    // Built before the move below, which leaves `state` empty.
    Tweener handle(state);
    manager.Add(std::move(state));
    return handle;
}

Tweener DelayedCall(float seconds, std::function<void()> fn) {
    auto state = std::make_shared<EmptyTween>();
    state->onComplete = std::move(fn);
    return Launch(std::move(state), seconds);
}

// Bypasses Launch, so the default ease is not applied, and no duration is given because
// SequenceState works out its own from its parts.
Sequence NewSequence() {
    auto state = std::make_shared<SequenceState>();
    Sequence handle(state);
    TweenManager::Current().Add(std::move(state));
    return handle;
}

int KillTweensOf(const Object& target, bool complete) { return TweenManager::Current().KillTweensOf(target, complete); }

int KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }

std::size_t ActiveCount() { return TweenManager::Current().ActiveCount(); }

void SetDefaultEase(Ease ease) { TweenManager::Current().SetDefaultEase(ease); }

}  // namespace engine::Tween
