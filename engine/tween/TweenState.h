#pragma once
// The timeline every tween and sequence shares: delay, loops, easing, callbacks, the bound
// target and the playhead. The tween manager (or the sequence a tween belongs to) owns it;
// game code reaches it only through the weak handles Tweener and Sequence.

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

/// What a tween does when a loop ends and another begins.
enum class LoopType {
    Restart,      // jump back to the start value
    Yoyo,         // play backward to the start value, then forward again
    Incremental,  // continue from the end value by the same change
};

class SequenceState;

/// One tween's timeline. Fields are set through the handles before the tween starts.
class TweenState {
public:
    virtual ~TweenState() = default;

    /// Slack on time comparisons, so accumulated frame times still land on ends and delays.
    static constexpr double TimeEpsilon = 1e-5;

    /// Moves the playhead to `time` seconds after creation (delay included) and applies the
    /// value there, firing OnStart, OnUpdate, OnStepComplete and OnComplete as it passes them.
    /// A time before the delay rewinds a started tween to its start value (sequences use it).
    void Goto(double time);
    /// Ends the tween; with `complete` it first jumps to its end and runs OnComplete. For
    /// endless loops "the end" is the end of the running loop.
    void Kill(bool complete);

    /// Length of one loop in seconds.
    virtual double Duration() const { return duration; }
    /// Delay plus every loop; infinity for endless loops.
    double TotalDuration() const;
    /// Loops that actually run: endless zero-length tweens run once, and 0 means 1.
    int EffectiveLoops() const;
    /// True when the tween has no bound target or its target still exists.
    bool TargetAlive() const { return !target || target->object; }
    /// Not killed, not finished; a part of a sequence is active while its sequence is.
    bool IsActive() const;
    /// Active and not paused (the sequence's pause counts for its parts).
    bool IsPlaying() const;
    /// True when `life` is the lifeline this tween (or one of its parts) is bound to.
    virtual bool IsBoundTo(const Lifeline* life) const { return target.get() == life; }

    float duration = 0.0f;                     // seconds of one loop
    float delay = 0.0f;                        // seconds before the first loop
    int loops = 1;                             // -1 loops forever
    LoopType loopType = LoopType::Restart;     // how loops follow each other
    Ease ease = Ease::Linear;                  // progress shape, unless a curve is set
    std::shared_ptr<const AnimationCurve> easeCurve;  // progress shape over 0..1 when set
    bool unscaled = false;                     // advances by real time, ignoring the time scale
    bool paused = false;                       // the manager skips it while set
    std::shared_ptr<Lifeline> target;          // the object whose destruction kills the tween
    std::function<void()> onStart;             // once, when the delay has passed
    std::function<void()> onUpdate;            // after every applied step
    std::function<void()> onStepComplete;      // at the end of every loop
    std::function<void()> onComplete;          // once, when the last loop ends
    std::weak_ptr<SequenceState> parent;       // the sequence that owns and drives this tween
    bool inSequence = false;                   // set once adopted by a sequence

    /// True once the delay has passed and the start values were captured.
    bool Started() const { return started; }
    /// True once the tween reached its end (a sequence part may rewind and clear it).
    bool Completed() const { return completed; }
    /// True once killed (or dropped because its target died).
    bool Killed() const { return killed; }
    /// Playhead in seconds since creation, delay included.
    double Position() const { return position; }

protected:
    /// Captures start values; runs once, when the playhead first passes the delay.
    virtual void Begin() {}
    /// Applies eased progress `t` (0 start, 1 end, beyond for overshooting eases) of loop
    /// number `loop`, counted from 0 (incremental loops build on it).
    virtual void Apply(float t, int loop) = 0;

private:
    void Render(int loop, double loopPosition);

    double position = 0.0;
    int lastLoop = 0;
    bool started = false;
    bool completed = false;
    bool killed = false;
};

/// A tween that changes nothing: delayed calls and callback marks in sequences.
class EmptyTween : public TweenState {
protected:
    void Apply(float, int) override {}
};

}  // namespace engine
