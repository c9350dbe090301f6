/*
 * Plays a list of parts on one timeline as a single tween. While it is built, `cursor` and
 * `lastStart` track where Append and Join place the next part; Begin then fixes the length, sorts
 * the parts and closes the list. Apply turns progress into a time, and PlayParts moves the parts
 * to their local times with Goto.
 */
#include "engine/tween/SequenceState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

bool SequenceState::Insert(double at, const std::shared_ptr<TweenState>& part,
                           const std::shared_ptr<SequenceState>& self) {
    if (!part || part.get() == this) return false;
    if (frozen) {
        Log::Warning("tween: parts cannot be added to a sequence that already started");
        return false;
    }
    if (part->inSequence || part->Started() || part->Killed()) {
        Log::Warning("tween: only a fresh tween can become part of a sequence");
        return false;
    }
    // An endless part would have no finite end for `cursor` and Duration to work with.
    if (part->loops < 0) {
        Log::Warning("tween: an endless tween inside a sequence plays one loop");
        part->loops = 1;
    }
    part->inSequence = true;
    part->parent = self;
    at = std::max(0.0, at);
    parts.push_back({at, part});
    lastStart = at;
    // The end never moves back: with the cursor at 5, a part of 2 seconds inserted at 1 leaves it
    // at 5, while `lastStart` becomes 1 for the next Join.
    cursor = std::max(cursor, at + part->TotalDuration());
    return true;
}

bool SequenceState::Append(const std::shared_ptr<TweenState>& part, const std::shared_ptr<SequenceState>& self) {
    return Insert(cursor, part, self);
}

bool SequenceState::Join(const std::shared_ptr<TweenState>& part, const std::shared_ptr<SequenceState>& self) {
    return Insert(lastStart, part, self);
}

void SequenceState::AppendInterval(double seconds) {
    if (!frozen) cursor += std::max(0.0, seconds);
}

void SequenceState::PrependInterval(double seconds) {
    if (frozen || seconds <= 0.0) return;
    for (Part& p : parts) p.at += seconds;
    cursor += seconds;
    lastStart += seconds;
}

double SequenceState::Duration() const {
    if (frozen) return length;
    // Parts may still change their delay or loops until the sequence starts.
    double end = cursor;
    for (const Part& p : parts) end = std::max(end, p.at + p.tween->TotalDuration());
    return end;
}

bool SequenceState::IsBoundTo(const Lifeline* life) const {
    if (TweenState::IsBoundTo(life)) return true;
    return std::any_of(parts.begin(), parts.end(), [life](const Part& p) { return p.tween->IsBoundTo(life); });
}

int SequenceState::KillPartsOf(const Lifeline* life, bool complete) {
    int count = 0;
    for (const Part& p : parts) {
        if (p.tween->Killed()) continue;
        // The qualified call asks for the part's own binding only. The override would also match a
        // nested sequence through one of its children and kill it whole; the branch below descends
        // instead.
        if (p.tween->TweenState::IsBoundTo(life)) {
            p.tween->Kill(complete);
            ++count;
        } else if (auto* nested = dynamic_cast<SequenceState*>(p.tween.get())) {
            count += nested->KillPartsOf(life, complete);
        }
    }
    return count;
}

void SequenceState::Begin() {
    // Must run before `frozen` is set, since Duration then returns `length` itself, still 0 here.
    length = Duration();
    frozen = true;
    // Later starts play after earlier ones, so where parts overlap on one value the later wins.
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) {
        return a.at + a.tween->delay < b.at + b.tween->delay;
    });
}

void SequenceState::Apply(float t, int loop) {
    if (loop != lastLoop) {
        // Finish the leg just left, so parts at its far end complete; a restart then rewinds.
        const bool leftBackward = loopType == LoopType::Yoyo && lastLoop % 2 == 1;
        PlayParts(leftBackward ? 0.0 : length);
        if (loopType != LoopType::Yoyo) PlayParts(0.0);
        lastLoop = loop;
    }
    PlayParts(static_cast<double>(t) * length);
}

void SequenceState::PlayParts(double time) {
    const bool backward = time < playhead;
    playhead = time;
    auto play = [&](const Part& p) {
        TweenState& part = *p.tween;
        if (part.Killed()) return;
        double local = time - p.at;
        const double total = part.TotalDuration();
        if (backward) {
            // Going back into (or before) a part's delay rewinds it to its start value.
            if (local < part.delay + TimeEpsilon) local = -1.0;
        } else if (local + TimeEpsilon < part.delay) {
            if (!part.Started()) return;
            local = -1.0;
        }
        // Cutting to the total lets finished parts be skipped: a part at 2 with total 3 gets local
        // 5 at time 7, cut to 3, and once its Position is 3 it is left alone.
        if (local + TimeEpsilon >= total) local = total;
        if (part.Started() && local == part.Position()) return;
        if (local < 0.0 && !part.Started()) return;
        part.Goto(local);
    };
    if (backward) {
        // Reversed, so where parts overlap the earlier one writes last when rewinding. Both loops
        // stop once this sequence is killed, which may happen during a part's step.
        for (auto it = parts.rbegin(); it != parts.rend() && !Killed(); ++it) play(*it);
    } else {
        for (auto it = parts.begin(); it != parts.end() && !Killed(); ++it) play(*it);
    }
}

}  // namespace engine
