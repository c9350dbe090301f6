#pragma once
// The square cover whose squares appear in a random order.

#include "game/ui/FaderSquareAnimation.h"

class FaderRandomSquareAnimation : public FaderSquareAnimation {
protected:
    /// Shuffles the squares into a uniformly random order.
    void OrderParts() override;
};
