#pragma once
// Handle of a sequence: a timeline of tweens, intervals and callbacks played as one tween.
// Build it in the frame it is made; parts must be fresh tweens (they stop running on their
// own and follow the sequence). Its easing shapes the whole timeline; incremental loops
// play as restarts.

#include <functional>
#include <memory>

#include "engine/tween/SequenceState.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Sequence : public TweenOptions<Sequence> {
public:
    /// An empty handle.
    Sequence() = default;
    /// A handle to `state`.
    explicit Sequence(const std::shared_ptr<SequenceState>& state) : TweenOptions(state), sequence(state) {}

    /// Adds `part` at the end of the timeline.
    Sequence& Append(const TweenHandle& part);
    /// Adds `part` to start together with the part added last.
    Sequence& Join(const TweenHandle& part);
    /// Adds `part` to start `at` seconds into the timeline.
    Sequence& Insert(float at, const TweenHandle& part);
    /// Adds `seconds` of waiting at the end.
    Sequence& AppendInterval(float seconds);
    /// Pushes everything added so far `seconds` later.
    Sequence& PrependInterval(float seconds);
    /// Runs `fn` when the timeline reaches its current end (each time it passes, going forward).
    Sequence& AppendCallback(std::function<void()> fn);
    /// Runs `fn` when the timeline reaches `at` seconds (each time it passes, going forward).
    Sequence& InsertCallback(float at, std::function<void()> fn);

private:
    std::shared_ptr<TweenState> Mark(std::function<void()> fn) const;

    std::weak_ptr<SequenceState> sequence;
};

}  // namespace engine
