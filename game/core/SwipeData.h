#pragma once
// One finished swipe: where it began and ended on the screen and which way it went.

#include <glm/vec2.hpp>

#include "game/core/SwipeDirection.h"

struct SwipeData {
    /// Where the press began, screen pixels.
    glm::vec2 StartPosition{0.0f};
    /// Where it was released, screen pixels.
    glm::vec2 EndPosition{0.0f};
    /// The direction it took.
    SwipeDirection Direction = SwipeDirection::None;
};
