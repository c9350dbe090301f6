/*
 * Rasterises shapes given as distance functions into a float buffer. The shape factories return
 * closures that hold their parameters by value, and Union and Subtract nest such closures, so a
 * shape outlives the points it was built from. Fill and Erase both go through Paint, which changes
 * the buffer in place, so the order of calls decides what covers what. ToImage and ToSprite just
 * read the buffer, so painting can go on after an export.
 */
#include "game/ui/SpritePainter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/Texture.h"

namespace Norvex::UI {

// The longer side spans the 100 design units: a 200 x 100 picture gets 0.5 units per pixel and
// shows design y from 0 to 50. Sizes below 1 become 1, which keeps the division valid; `this->`
// picks the clamped members over the raw parameters.
SpritePainter::SpritePainter(int width, int height)
    : width(std::max(width, 1)),
      height(std::max(height, 1)),
      unitsPerPixel(100.0f / static_cast<float>(std::max(this->width, this->height))),
      pixels(static_cast<std::size_t>(this->width) * static_cast<std::size_t>(this->height) * 4, 0.0f) {}

void SpritePainter::Fill(const Shape& shape, engine::Color color) { Paint(shape, color, false); }

void SpritePainter::Erase(const Shape& shape) { Paint(shape, engine::Colors::Clear, true); }

void SpritePainter::Paint(const Shape& shape, engine::Color color, bool erase) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const glm::vec2 design{(static_cast<float>(x) + 0.5f) * unitsPerPixel, (static_cast<float>(y) + 0.5f) * unitsPerPixel};
            // Dividing by unitsPerPixel turns the distance into pixels. At 2 units per pixel,
            // distance -1 gives coverage 1, 0 gives 0.5 and +1 gives 0.
            const float coverage = std::clamp(0.5f - shape(design) / unitsPerPixel, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            float* px = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
            if (erase) {
                // Only alpha shrinks. The colour left behind cannot bleed into a later Fill,
                // because the blend weights it by this alpha.
                px[3] *= 1.0f - coverage;
                continue;
            }
            // "Over" in straight alpha.
            const float srcA = color.a * coverage;
            // Alpha 0.5 laid over alpha 0.5 gives 0.75. The colour sum is divided by this result,
            // hence the zero check for a clear colour on a clear pixel.
            const float outA = srcA + px[3] * (1.0f - srcA);
            for (int c = 0; c < 3; ++c)
                px[c] = outA > 0.0f ? (color[c] * srcA + px[c] * px[3] * (1.0f - srcA)) / outA : 0.0f;
            px[3] = outA;
        }
    }
}

engine::Image SpritePainter::ToImage() const {
    engine::Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        image.rgba[i] = static_cast<std::uint8_t>(std::lround(std::clamp(pixels[i], 0.0f, 1.0f) * 255.0f));
    return image;
}

std::shared_ptr<engine::Sprite> SpritePainter::ToSprite() const {
    engine::Image image = ToImage();
    auto texture = std::make_shared<engine::Texture>(width, height, std::move(image.rgba));
    texture->SetWrap(engine::TextureWrap::Clamp);
    return std::make_shared<engine::Sprite>(std::move(texture));
}

SpritePainter::Shape SpritePainter::Circle(glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return glm::distance(p, centre) - radius; };
}

SpritePainter::Shape SpritePainter::Ring(glm::vec2 centre, float radius, float width) {
    return [=](glm::vec2 p) { return std::abs(glm::distance(p, centre) - radius) - width * 0.5f; };
}

SpritePainter::Shape SpritePainter::RoundedBox(glm::vec2 centre, glm::vec2 halfSize, float radius) {
    return [=](glm::vec2 p) {
        // q is measured from the box shrunk by `radius`; adding the radius back rounds the
        // corners. With half size (30, 20) and radius 5, the centre has q = (-25, -15) and
        // distance -20, the way to the nearest side.
        const glm::vec2 q = glm::abs(p - centre) - halfSize + glm::vec2(radius);
        return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

SpritePainter::Shape SpritePainter::Capsule(glm::vec2 a, glm::vec2 b, float radius) {
    return [=](glm::vec2 p) {
        const glm::vec2 ab = b - a;
        const float len2 = glm::dot(ab, ab);
        // t is the nearest place on the segment, held between its ends. Equal ends give t = 0, so
        // the shape becomes a circle.
        const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        return glm::distance(p, a + ab * t) - radius;
    };
}

SpritePainter::Shape SpritePainter::Polygon(std::vector<glm::vec2> points) {
    return [points = std::move(points)](glm::vec2 p) {
        const std::size_t n = points.size();
        // Too few points enclose nothing, so the huge distance paints nothing.
        if (n < 3) return 1e9f;
        float nearest = 1e9f;
        bool inside = false;
        // j trails i and starts at the last point, so the closing edge is tested too.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const glm::vec2 a = points[j], b = points[i];
            const glm::vec2 e = b - a;
            const float t = std::clamp(glm::dot(p - a, e) / std::max(glm::dot(e, e), 1e-12f), 0.0f, 1.0f);
            nearest = std::min(nearest, glm::distance(p, a + e * t));
            // Even-odd crossing test along +x.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * e.x / e.y) inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

SpritePainter::Shape SpritePainter::Arc(glm::vec2 centre, float radius, float width, float fromDegrees, float toDegrees) {
    const Shape ring = Ring(centre, radius, width);
    const glm::vec2 endA = centre + radius * glm::vec2(std::cos(glm::radians(fromDegrees)), std::sin(glm::radians(fromDegrees)));
    const glm::vec2 endB = centre + radius * glm::vec2(std::cos(glm::radians(toDegrees)), std::sin(glm::radians(toDegrees)));
    return [=](glm::vec2 p) {
        const float angle = glm::degrees(std::atan2(p.y - centre.y, p.x - centre.x));
        // The double fmod folds negative differences into 0..360: angle -170 from a start of 20 is
        // -190, which becomes 170.
        const float offset = std::fmod(std::fmod(angle - fromDegrees, 360.0f) + 360.0f, 360.0f);
        const float span = std::fmod(std::fmod(toDegrees - fromDegrees, 360.0f) + 360.0f, 360.0f);
        if (offset <= span) return ring(p);
        // Outside the sweep: the band ends in round caps.
        return std::min(glm::distance(p, endA), glm::distance(p, endB)) - width * 0.5f;
    };
}

SpritePainter::Shape SpritePainter::Union(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](glm::vec2 p) { return std::min(a(p), b(p)); };
}

SpritePainter::Shape SpritePainter::Subtract(Shape a, Shape b) {
    // Negating b's distance swaps its inside and outside, and max keeps what lies in both.
    return [a = std::move(a), b = std::move(b)](glm::vec2 p) { return std::max(a(p), -b(p)); };
}

}  // namespace Norvex::UI
