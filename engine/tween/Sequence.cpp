/*
 * Forwards building calls to the SequenceState behind a weak pointer, so on an empty or expired
 * handle they do nothing and can still be chained. The locked pointer is passed along with a part
 * because the part records it as its parent.
 */
#include "engine/tween/Sequence.h"

namespace engine {

Sequence& Sequence::Append(const TweenHandle& part) {
    if (auto s = sequence.lock()) s->Append(part.State(), s);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& part) {
    if (auto s = sequence.lock()) s->Join(part.State(), s);
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& part) {
    if (auto s = sequence.lock()) s->Insert(at, part.State(), s);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto s = sequence.lock()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto s = sequence.lock()) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // A mark has no length, so the cursor stays put and the next appended tween starts at this
    // same moment; a following Join lands here too.
    if (auto s = sequence.lock()) s->Append(Mark(std::move(fn)), s);
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (auto s = sequence.lock()) s->Insert(at, Mark(std::move(fn)), s);
    return *this;
}

std::shared_ptr<TweenState> Sequence::Mark(std::function<void()> fn) const {
    // A zero-length part that completes (and calls back) whenever the timeline passes it.
    auto mark = std::make_shared<EmptyTween>();
    mark->onComplete = std::move(fn);
    return mark;
}

}  // namespace engine
