#pragma once
// Owns the running tweens of one runtime and advances them once per frame, at the frame
// loop's tween step (after routines, before LateUpdate).

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"

namespace engine {

class TweenManager : public Subsystem {
public:
    /// The manager of the current runtime, made on first use.
    static TweenManager& Current();

    /// Starts running a tween. One made before or during Update first moves in this
    /// frame's tween step, by the whole frame time; one made inside a tween callback
    /// first moves in the next frame.
    void Add(std::shared_ptr<TweenState> tween);
    /// Kills every tween bound to `target` (and the parts of sequences bound to it); with
    /// `complete` they first jump to their ends and run OnComplete. Returns how many.
    int KillTweensOf(const Object& target, bool complete = false);
    /// Kills every running tween. Returns how many.
    int KillAll(bool complete = false);
    /// Running tweens that are not parts of a sequence.
    std::size_t ActiveCount() const;

    /// Easing of tweens made from now on (sequences start linear).
    Ease DefaultEase() const { return defaultEase; }
    /// Changes the easing of tweens made from now on.
    void SetDefaultEase(Ease value) { defaultEase = value; }

    /// Frame loop hook: advances every tween by its time base.
    void AnimateTweens(float deltaTime, float unscaledDeltaTime) override;

private:
    void Compact();

    std::vector<std::shared_ptr<TweenState>> running;
    std::vector<std::shared_ptr<TweenState>> incoming;  // made while the list is being walked
    Ease defaultEase = Ease::OutQuad;
    bool animating = false;
};

}  // namespace engine
