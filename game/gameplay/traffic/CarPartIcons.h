#pragma once
// Pictures of car parts for the destruction display, painted in code in the part's colour
// and shared: one sprite per kind of part and colour.

#include <memory>

#include "engine/core/Color.h"
#include "engine/ui/Sprite.h"
#include "game/gameplay/traffic/CarAsset.h"

class CarPartIcons {
public:
    /// Side of every icon in pixels.
    static constexpr int Size = 64;

    /// The picture of `icon` painted in `color` (opaque) with a dark outline.
    static std::shared_ptr<engine::Sprite> Get(CarPartIcon icon, engine::Color color);
};
