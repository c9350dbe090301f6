/*
 * Calls made on a tween handle go through a weak pointer: each method locks it, acts on the
 * TweenState if it still exists, and otherwise does nothing or returns false or zero. The From
 * overloads share one path, where SetStart offers the value in several types and the tween takes
 * the one it was built with.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/ValueTween.h"

namespace engine {

bool TweenHandle::IsActive() const {
    const auto s = state.lock();
    return s && s->IsActive();
}

bool TweenHandle::IsPlaying() const {
    const auto s = state.lock();
    return s && s->IsPlaying();
}

void TweenHandle::Pause() {
    // A part's own flag stays untouched, because IsPlaying reads the pause of a part from its
    // parent sequence.
    if (auto s = state.lock(); s && !s->inSequence) s->paused = true;
}

void TweenHandle::Play() {
    if (auto s = state.lock(); s && !s->inSequence) s->paused = false;
}

void TweenHandle::Kill(bool complete) {
    if (auto s = state.lock()) s->Kill(complete);
}

float TweenHandle::Elapsed() const {
    const auto s = state.lock();
    return s ? static_cast<float>(s->Position()) : 0.0f;
}

float TweenHandle::Duration() const {
    const auto s = state.lock();
    return s ? static_cast<float>(s->Duration()) : 0.0f;
}

Tweener& Tweener::SetRelative(bool relative) {
    // The cast fails for timelines without a value, such as EmptyTween. Begin works out the final
    // value once, so this must be set before the tween starts.
    if (auto* v = dynamic_cast<ValueTweenBase*>(state.lock().get())) v->SetRelative(relative);
    return *this;
}

namespace {
// Tries the start value as `T`, then as each type `value` converts to.
template <class T>
bool SetStartAs(TweenState* s, const T& value) {
    if (auto* v = dynamic_cast<ValueTween<T>*>(s)) {
        v->SetStart(value);
        return true;
    }
    return false;
}

template <class... Candidates>
void SetStart(TweenState* s, const Candidates&... candidates) {
    if (!s) return;
    // The fold stops at the first type that fits: From(2.6f) on an int tween fails four casts,
    // then starts at 3.
    if (!(SetStartAs(s, candidates) || ...)) Log::Warning("tween: From() value does not fit this tween");
}
}  // namespace

Tweener& Tweener::From(float v) {
    SetStart(state.lock().get(), v, glm::vec2(v), glm::vec3(v), glm::vec4(v), static_cast<int>(std::lround(v)));
    return *this;
}

Tweener& Tweener::From(int v) { return From(static_cast<float>(v)); }

Tweener& Tweener::From(const glm::vec2& v) {
    SetStart(state.lock().get(), v, glm::vec3(v, 0.0f));
    return *this;
}

Tweener& Tweener::From(const glm::vec3& v) {
    SetStart(state.lock().get(), v, Transform::FromEuler(v));
    return *this;
}

Tweener& Tweener::From(const glm::vec4& v) {
    SetStart(state.lock().get(), v);
    return *this;
}

Tweener& Tweener::From(const glm::quat& v) {
    SetStart(state.lock().get(), v);
    return *this;
}

}  // namespace engine
