/*
 * Paints shapes pixel by pixel from a signed distance to a rounded rectangle, turning that
 * distance into edge coverage and a blend of fill and outline. RoundedRect and Circle first bring
 * their sizes into range, then share Paint and wrap its bytes in a texture.
 */
#include "engine/ui/SpriteMaker.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

namespace {

// Signed distance from a pixel centre to a rounded rectangle centred at the origin
// (negative inside).
float RoundedRectDistance(glm::vec2 p, glm::vec2 halfSize, float radius) {
    // q is measured from the centre of the corner arc. For half size 10 x 10, radius 4 and p =
    // (10, 0), q is (4, -6), and the result is 4 + 0 - 4 = 0, exactly on the edge.
    const glm::vec2 q = glm::abs(p) - halfSize + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Fill inside the outline, outline in the outer band, both with one pixel of smoothing.
std::vector<std::uint8_t> Paint(int width, int height, float radius, const ShapeStyle& style) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const glm::vec2 halfSize{static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f};
    const float outline = std::max(style.outlineWidth, 0.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples at pixel centres: in a width of 4, x = 0 maps to -1.5 and x = 3 to 1.5, so
            // the shape comes out symmetric.
            const glm::vec2 p{static_cast<float>(x) + 0.5f - halfSize.x, static_cast<float>(y) + 0.5f - halfSize.y};
            const float d = RoundedRectDistance(p, halfSize, radius);
            // Opacity falls from 1 at half a pixel inside the edge to 0 at half a pixel outside.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            // The same ramp, moved inwards by the outline width: with a width of 2, d = -2 is an
            // even mix. Without an outline the share is fixed at 1, or edge pixels would pick up
            // the outline colour.
            const float fillShare = outline > 0.0f ? std::clamp(0.5f - (d + outline), 0.0f, 1.0f) : 1.0f;
            const Color c = glm::mix(style.outline, style.fill, fillShare);
            const float alpha = c.a * coverage;
            std::uint8_t* px = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
            px[0] = static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255.0f));
            px[1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255.0f));
            px[2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255.0f));
            px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
        }
    }
    return rgba;
}

}  // namespace

std::shared_ptr<Sprite> SpriteMaker::RoundedRect(int width, int height, float radius, const ShapeStyle& style) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // A larger radius than half the shorter side would make the corner arcs overlap; a 20 x 10
    // shape allows at most 5.
    radius = std::clamp(radius, 0.0f, static_cast<float>(std::min(width, height)) * 0.5f);
    auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(width, height, Paint(width, height, radius, style)));
    // Covers the corner or the outline, whichever is larger, plus a pixel: radius 6 and outline 2
    // give 7. The cap keeps opposite borders from crossing.
    const float border = std::min(std::ceil(std::max(radius, style.outlineWidth)) + 1.0f,
                                  static_cast<float>(std::min(width, height)) * 0.5f);
    sprite->SetBorder(glm::vec4(border));
    return sprite;
}

// A square whose corner radius is half its side is a circle. The sprite's border stays zero.
std::shared_ptr<Sprite> SpriteMaker::Circle(int diameter, const ShapeStyle& style) {
    diameter = std::max(diameter, 1);
    return std::make_shared<Sprite>(
        std::make_shared<Texture>(diameter, diameter, Paint(diameter, diameter, static_cast<float>(diameter) * 0.5f, style)));
}

}  // namespace engine
