#pragma once
// Classifies the movement between a press and its release on the input surface into one of
// eight directions. A cardinal direction wins within about 25 degrees of its axis; the
// diagonals (whose table vectors are longer) take the rest, so only a press and release at
// the same pixel has no direction.

#include <array>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "game/core/MonoSingleton.h"
#include "game/core/SwipeData.h"

class SwipeSystem : public MonoSingleton<SwipeSystem> {
public:
    /// Where the press began, screen pixels.
    glm::vec3 startTouchPosition{0.0f};
    /// Where it was released, screen pixels.
    glm::vec3 endTouchPosition{0.0f};

    /// Raised after every release with the swipe it made.
    engine::Event<SwipeData> OnSwipe;

    /// The direction vectors, in the order they are tested (diagonals not normalised).
    static const std::array<std::pair<SwipeDirection, glm::vec2>, 8>& GetCardinalDirections();
    /// Smallest dot product with a table vector that picks that direction.
    static constexpr float DirectionThreshold = 0.906f;
    /// The direction of a movement `delta` in screen pixels.
    static SwipeDirection GetDirection(glm::vec2 delta);

    /// Listens to the input system's presses and releases.
    void OnEnable() override;

    /// Notes where the press began.
    void InputSystem_OnTouch();
    /// Notes where it ended and reports the swipe.
    void InputSystem_OnRelease();
};
