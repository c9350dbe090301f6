#pragma once
// A timeline of other tweens: parts placed at times, played as one tween with its own
// delay, loops, easing (applied to the whole timeline) and callbacks.

#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine {

class SequenceState : public TweenState {
public:
    /// Places `part` to start at `at` seconds into the timeline; false (and nothing changes)
    /// if the part already started, already belongs to a sequence, or is this sequence.
    bool Insert(double at, const std::shared_ptr<TweenState>& part, const std::shared_ptr<SequenceState>& self);
    /// Places `part` at the current end of the timeline.
    bool Append(const std::shared_ptr<TweenState>& part, const std::shared_ptr<SequenceState>& self);
    /// Places `part` where the last appended or inserted part starts.
    bool Join(const std::shared_ptr<TweenState>& part, const std::shared_ptr<SequenceState>& self);
    /// Lengthens the timeline by `seconds` of nothing.
    void AppendInterval(double seconds);
    /// Shifts everything placed so far later by `seconds`.
    void PrependInterval(double seconds);

    /// End of the last part or interval (fixed once the sequence starts).
    double Duration() const override;
    /// Also true when any part is bound to `life`.
    bool IsBoundTo(const Lifeline* life) const override;
    /// Kills every part bound to `life` (they stop; the timeline keeps running).
    int KillPartsOf(const Lifeline* life, bool complete);
    /// Number of parts placed.
    std::size_t PartCount() const { return parts.size(); }

protected:
    void Begin() override;
    void Apply(float t, int loop) override;

private:
    struct Part {
        double at;
        std::shared_ptr<TweenState> tween;
    };
    void PlayParts(double time);

    std::vector<Part> parts;
    double cursor = 0.0;       // where Append places the next part
    double lastStart = 0.0;    // where Join places the next part
    double length = 0.0;       // fixed in Begin
    double playhead = 0.0;
    int lastLoop = 0;
    bool frozen = false;
};

}  // namespace engine
