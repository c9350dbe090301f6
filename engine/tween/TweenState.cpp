/*
 * Goto turns an absolute time into a loop number and a fraction of that loop, Render shapes the
 * fraction by direction and easing, and the subclass's Apply writes the value. Begin runs once
 * before the first Apply. Callbacks run in between and may kill the tween, so the killed flag is
 * read again after each of them. Kill with completion is a Goto to the total duration.
 */
#include "engine/tween/TweenState.h"

#include <cmath>
#include <limits>

#include "engine/tween/SequenceState.h"

namespace engine {

int TweenState::EffectiveLoops() const {
    if (loops == 0) return 1;
    if (loops < 0 && Duration() <= 0.0) return 1;
    return loops;
}

double TweenState::TotalDuration() const {
    const int n = EffectiveLoops();
    if (n < 0) return std::numeric_limits<double>::infinity();
    return delay + Duration() * n;
}

bool TweenState::IsActive() const {
    // A destroyed target ends the tween now, even before the next step notices.
    if (killed || !TargetAlive()) return false;
    if (inSequence) {
        const auto owner = parent.lock();
        return owner && owner->IsActive();
    }
    return !completed;
}

bool TweenState::IsPlaying() const {
    if (!IsActive()) return false;
    if (inSequence) {
        const auto owner = parent.lock();
        return owner && owner->IsPlaying();
    }
    return !paused;
}

void TweenState::Goto(double time) {
    if (killed) return;
    if (!TargetAlive()) {
        // The target is gone: die quietly, without touching it or calling back.
        killed = true;
        return;
    }
    position = time;
    // The slack lets a playhead that falls just short of the delay through rounding start in this
    // step.
    if (time + TimeEpsilon < delay) {
        if (started) {
            completed = false;
            lastLoop = 0;
            Render(0, 0.0);
        }
        return;
    }
    if (!started) {
        started = true;
        Begin();
        if (onStart) onStart();
        if (killed) return;
    }

    const double local = std::max(0.0, time - delay);
    const double length = Duration();
    const int loopCount = EffectiveLoops();
    int loop = 0;
    double within = 1.0;
    bool atEnd = false;
    // With a delay of 0.5, a length of 2 and 3 loops, time 3.5 gives local 3 and 1.5 cycles: loop
    // 1, half way. At 6.5 this branch picks loop 2 and leaves the fraction at 1, where the
    // division would give the start of a fourth loop. Zero-length tweens also end here, before any
    // division.
    if (loopCount > 0 && local + TimeEpsilon >= length * loopCount) {
        loop = loopCount - 1;
        atEnd = true;
    } else if (length > 0.0) {
        const double cycles = local / length;
        loop = static_cast<int>(std::floor(cycles));
        within = cycles - loop;
    }

    // A long step can cross several loops: from loop 0 straight to the end of 3 gives two calls
    // here plus one for the end. Moving back gives a negative number and no calls.
    const int passedLoops = loop - lastLoop;
    Render(loop, within);
    lastLoop = loop;
    if (killed) return;
    if (onUpdate) onUpdate();
    if (onStepComplete) {
        for (int i = 0; i < passedLoops && !killed; ++i) onStepComplete();
        if (atEnd && !completed && !killed) onStepComplete();
    }
    if (killed) return;
    if (atEnd && !completed) {
        completed = true;
        if (onComplete) onComplete();
    } else if (!atEnd) {
        completed = false;
    }
}

void TweenState::Render(int loop, double within) {
    // Odd loops run in reverse, so an even count of yoyo loops finishes on the start value.
    const bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    const auto progress = static_cast<float>(backward ? 1.0 - within : within);
    const float eased = easeCurve ? easeCurve->Evaluate(progress) : ApplyEase(ease, progress);
    Apply(eased, loop);
}

void TweenState::Kill(bool complete) {
    if (killed) return;
    if (complete) {
        if (EffectiveLoops() < 0) {
            // Endless: land on the end of the running loop, then finish as if it were the last.
            const double length = Duration();
            const double local = std::max(0.0, position - delay);
            // At 2.5 loops this gives 3. The length cannot be zero here, since EffectiveLoops is
            // negative only for a positive duration.
            loops = static_cast<int>(std::floor(local / length)) + 1;
        }
        Goto(TotalDuration());
    }
    killed = true;
}

}  // namespace engine
