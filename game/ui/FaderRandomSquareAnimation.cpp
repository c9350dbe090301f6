#include "game/ui/FaderRandomSquareAnimation.h"

#include <utility>

#include "engine/core/Random.h"

void FaderRandomSquareAnimation::OrderParts() {
    // Fisher-Yates on the game's seeded random source, so a seeded run replays the mosaic.
    for (std::size_t i = parts.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(i)));
        std::swap(parts[i - 1], parts[j]);
    }
}
