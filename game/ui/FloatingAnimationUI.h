#pragma once
// Makes a UI element float gently back and forth between where it stands and the anchor
// point, to draw the eye (an upgrade the player can afford).

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"

class FloatingAnimationUI : public engine::Component {
public:
    /// Seconds of one full back-and-forth.
    float duration = 1.0f;
    /// Its own UI rectangle, taken on creation.
    engine::Ref<engine::RectTransform> rectTransform;
    /// The running loop.
    engine::Tweener tween;
    /// The anchored position on creation.
    glm::vec2 originAnchorPosition{0.0f};

    /// Takes its rectangle and records where it stands.
    void Awake() override;
    /// Kills the loop.
    void OnDestroy() override;
    /// Starts the endless float unless one runs (scaled time).
    void Play();
    /// Stops the float and eases back to the recorded position over 0.25 s.
    void Stop();
};
