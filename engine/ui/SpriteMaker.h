#pragma once
// Procedural sprites for the game's own look: anti-aliased rounded rectangles and circles, filled
// with one colour and optionally ringed by an outline. Rounded rectangles come with a slicing
// border around their corners, so a sliced image can stretch them to any size.

#include <memory>

#include "engine/core/Color.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// The look of a procedural shape.
struct ShapeStyle {
    Color fill = Colors::White;
    float outlineWidth = 0.0f;        // pixels, drawn inside the shape's edge
    Color outline = Colors::Black;
};

class SpriteMaker {
public:
    /// A `width` x `height` rectangle whose corners are rounded by `radius` pixels.
    static std::shared_ptr<Sprite> RoundedRect(int width, int height, float radius, const ShapeStyle& style = {});
    /// A circle `diameter` pixels across.
    static std::shared_ptr<Sprite> Circle(int diameter, const ShapeStyle& style = {});
};

}  // namespace engine
