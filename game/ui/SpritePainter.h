#pragma once
// Paints the game's icons into pixel buffers: shapes given as signed distances (negative
// inside) in a 100 x 100 design box, y down, each laid over what is painted with one pixel
// of anti-aliasing. Icons are drawn once at start-up, so clarity beats speed here.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/render/Image.h"
#include "engine/ui/Sprite.h"

namespace Norvex::UI {

class SpritePainter {
public:
    /// A signed distance in design units for a design point.
    using Shape = std::function<float(glm::vec2)>;

    /// A transparent `width` x `height` picture whose design box spans it.
    SpritePainter(int width, int height);

    /// Lays `shape` filled with `color` over the picture.
    void Fill(const Shape& shape, engine::Color color);
    /// Cuts `shape` out of the picture (what lies inside becomes transparent).
    void Erase(const Shape& shape);
    /// The picture as a sprite (edges clamped, so a stretched icon shows no seams).
    std::shared_ptr<engine::Sprite> ToSprite() const;
    /// The picture as 8-bit RGBA pixels (for files: the desktop icon).
    engine::Image ToImage() const;

    /// A circle.
    static Shape Circle(glm::vec2 centre, float radius);
    /// A ring of `width` around `radius`.
    static Shape Ring(glm::vec2 centre, float radius, float width);
    /// A box with rounded corners.
    static Shape RoundedBox(glm::vec2 centre, glm::vec2 halfSize, float radius);
    /// A line from a to b with round ends.
    static Shape Capsule(glm::vec2 a, glm::vec2 b, float radius);
    /// A polygon (points in order, either way round).
    static Shape Polygon(std::vector<glm::vec2> points);
    /// The part of a ring between two angles (degrees, 0 to the right, growing clockwise on screen).
    static Shape Arc(glm::vec2 centre, float radius, float width, float fromDegrees, float toDegrees);
    /// What both shapes cover.
    static Shape Union(Shape a, Shape b);
    /// What `a` covers outside `b`.
    static Shape Subtract(Shape a, Shape b);

private:
    void Paint(const Shape& shape, engine::Color color, bool erase);

    int width;
    int height;
    float unitsPerPixel;
    std::vector<float> pixels;  // straight-alpha RGBA, 0..1, row 0 at the top
};

}  // namespace Norvex::UI
