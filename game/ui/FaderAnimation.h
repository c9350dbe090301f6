#pragma once
// Shared machinery of the cover animations: every request first stops what the animation is
// still doing (its routines and the tweens it started), so a new request cuts the previous
// one short and the cut one never reports back.

#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/ISceneFaderAnimation.h"

class FaderAnimation : public engine::Component, public ISceneFaderAnimation {
protected:
    /// Stops this animation's routines and kills its tweens where they stand (no callbacks).
    void StopAnimation();
    /// Remembers `tween` as this animation's, so StopAnimation can end it; returns it.
    engine::Tweener Track(engine::Tweener tween);

private:
    std::vector<engine::TweenHandle> tweens;
};
