#include "game/ui/FaderAnimation.h"

#include <algorithm>

void FaderAnimation::StopAnimation() {
    StopAllRoutines();
    for (engine::TweenHandle& tween : tweens) tween.Kill();
    tweens.clear();
}

engine::Tweener FaderAnimation::Track(engine::Tweener tween) {
    // Finished tweens are dropped now and then, so the list stays as long as one animation.
    if (tweens.size() >= 64)
        tweens.erase(std::remove_if(tweens.begin(), tweens.end(), [](const engine::TweenHandle& t) { return !t.IsActive(); }),
                     tweens.end());
    tweens.push_back(tween);
    return tween;
}
