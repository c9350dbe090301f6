#pragma once
// The flight of coin icons to the coin counter: a burst of icons around a container that
// then fly, one after the other, to the counter; a completion action runs when they landed.

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MonoSingleton.h"

class CoinAnimator : public MonoSingleton<CoinAnimator> {
public:
    /// Where the coins fly to (the coin counter's icon).
    engine::Ref<engine::RectTransform> target;

    /// Bursts ten coins out around `container` and flies them to the target; `onComplete`
    /// (may be empty) runs once after the last one landed.
    void Animate(std::function<void()> onComplete, engine::RectTransform* container);
};
