#pragma once
// The square cover whose squares appear as a ripple from a random point of the screen.

#include <glm/vec2.hpp>

#include "game/ui/FaderSquareAnimation.h"

class FaderWaveSquareAnimation : public FaderSquareAnimation {
public:
    /// Orders the squares by their distance to `point` (screen pixels); equal distances keep their order.
    void OrderFrom(glm::vec2 point);

protected:
    /// Picks a random screen point and orders the squares outward from it.
    void OrderParts() override;
};
