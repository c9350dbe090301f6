/*
 * Tweens sit in two lists: the running one is walked once per step, and the incoming one collects
 * what callbacks add meanwhile. A step moves each playhead, erases the retired entries and then
 * merges the newcomers. The kill calls walk copies of both lists and leave the erasing to the step
 * when one is under way.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/SequenceState.h"

namespace engine {

namespace {
// Dropped from the running list: finished, killed, or handed to a sequence that drives it.
bool Retired(const std::shared_ptr<TweenState>& t) { return !t || t->Killed() || t->Completed() || t->inSequence; }
}  // namespace

TweenManager& TweenManager::Current() { return Runtime::Current().GetOrCreateSubsystem<TweenManager>(); }

void TweenManager::Add(std::shared_ptr<TweenState> tween) {
    if (!tween) return;
    (animating ? incoming : running).push_back(std::move(tween));
}

void TweenManager::AnimateTweens(float deltaTime, float unscaledDeltaTime) {
    animating = true;
    // Index loop: a callback may kill anything, but new tweens go to `incoming`, so the list holds still.
    for (std::size_t i = 0; i < running.size(); ++i) {
        TweenState& t = *running[i];
        // A paused tween is skipped but stays listed, so Play can resume it from the same
        // position.
        if (Retired(running[i]) || t.paused) continue;
        t.Goto(t.Position() + (t.unscaled ? unscaledDeltaTime : deltaTime));
    }
    animating = false;
    Compact();
    for (auto& t : incoming) running.push_back(std::move(t));
    incoming.clear();
}

void TweenManager::Compact() {
    running.erase(std::remove_if(running.begin(), running.end(), Retired), running.end());
}

int TweenManager::KillTweensOf(const Object& target, bool complete) {
    // A GameObject also stands for its components, so a tween bound to one of them is found too. A
    // component passed as the target matches only itself.
    std::vector<const Lifeline*> lives{target.Life().get()};
    if (const auto* object = dynamic_cast<const GameObject*>(&target))
        for (const auto& c : object->Components()) lives.push_back(c->Life().get());

    int count = 0;
    auto visit = [&](const std::shared_ptr<TweenState>& t) {
        // An OnComplete run by an earlier kill may have retired this entry of the copy already;
        // skipping it keeps the count right.
        if (Retired(t)) return;
        for (const Lifeline* life : lives) {
            // The qualified name bypasses the virtual override, so a sequence is tested on its own
            // target alone. A match on one part then kills that part below, not the whole
            // sequence.
            if (t->TweenState::IsBoundTo(life)) {
                t->Kill(complete);
                ++count;
                return;
            }
            if (auto* sequence = dynamic_cast<SequenceState*>(t.get())) count += sequence->KillPartsOf(life, complete);
        }
    };
    // Copies: completing a tween may start new ones.
    for (const auto& t : std::vector<std::shared_ptr<TweenState>>(running)) visit(t);
    for (const auto& t : std::vector<std::shared_ptr<TweenState>>(incoming)) visit(t);
    // Erasing during a step would shift the indexes AnimateTweens is walking.
    if (!animating) Compact();
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    for (const auto& t : std::vector<std::shared_ptr<TweenState>>(running)) {
        if (Retired(t)) continue;
        t->Kill(complete);
        ++count;
    }
    for (const auto& t : std::vector<std::shared_ptr<TweenState>>(incoming)) {
        if (Retired(t)) continue;
        t->Kill(complete);
        ++count;
    }
    if (!animating) Compact();
    return count;
}

std::size_t TweenManager::ActiveCount() const {
    auto live = [](const std::shared_ptr<TweenState>& t) { return !Retired(t); };
    return static_cast<std::size_t>(std::count_if(running.begin(), running.end(), live) +
                                    std::count_if(incoming.begin(), incoming.end(), live));
}

}  // namespace engine
