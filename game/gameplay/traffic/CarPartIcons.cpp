/*
 * Paints small car-part icons pixel by pixel and caches them as sprites. Get looks up the icon and
 * colour, and on a miss Paint asks Describe for signed distances at each pixel centre, which
 * become fill, outline, details and transparency. The distance functions share one unit, equal to
 * one pixel, so edges can be smoothed directly from the distances.
 */
#include "game/gameplay/traffic/CarPartIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

namespace {

using glm::vec2;

// Signed distances (negative inside) in icon units: the icon spans -32..32, y up.
float BoxDistance(vec2 p, vec2 centre, vec2 half, float radius) {
    // Shrinks the box by the radius, measures to that, then takes the radius off again, which
    // rounds the corners. For half size (29, 8) and radius 7, the point (29, 0) gives q = (7, -1)
    // and a distance of 7 - 7 = 0, right on the edge.
    const vec2 q = glm::abs(p - centre) - half + vec2(radius);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float CircleDistance(vec2 p, vec2 centre, float radius) { return glm::length(p - centre) - radius; }

// A convex quad given counter-clockwise.
float QuadDistance(vec2 p, const std::array<vec2, 4>& corners) {
    float d = -1e9f;
    for (std::size_t i = 0; i < 4; ++i) {
        const vec2 a = corners[i], b = corners[(i + 1) % 4];
        const vec2 edge = glm::normalize(b - a);
        // Points outward only for counter-clockwise corners; the other order would turn the shape
        // inside out. The largest of the four edge distances wins, so a point is inside only when
        // it is behind every edge.
        const vec2 outward{edge.y, -edge.x};
        d = std::max(d, glm::dot(p - a, outward));
    }
    return d;
}

float SegmentDistance(vec2 p, vec2 a, vec2 b, float halfWidth) {
    const vec2 ab = b - a;
    // Clamping keeps the nearest point on the segment, which gives round ends. The two ends must
    // differ, or this divides by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab)) - halfWidth;
}

// One icon: its silhouette, plus details painted over it in a lighter or darker shade.
struct Shape {
    float silhouette;
    // The huge default lies far outside any detail, so an icon that leaves it unset gets no paint
    // of that shade.
    float lighter = 1e9f;
    float darker = 1e9f;
};

Shape Describe(CarPartIcon icon, vec2 p) {
    switch (icon) {
        case CarPartIcon::Hood:
            return {QuadDistance(p, {{{-27, -14}, {27, -14}, {19, 15}, {-19, 15}}}),
                    SegmentDistance(p, {-12, 6}, {12, 6}, 1.5f)};
        case CarPartIcon::Trunk:
            return {QuadDistance(p, {{{-19, -15}, {19, -15}, {27, 14}, {-27, 14}}}),
                    SegmentDistance(p, {-12, -6}, {12, -6}, 1.5f)};
        case CarPartIcon::Roof:
            return {BoxDistance(p, {0, 0}, {27, 11}, 8), BoxDistance(p, {0, 4}, {20, 2.5f}, 2.5f)};
        case CarPartIcon::Door:
            return {BoxDistance(p, {0, 0}, {19, 25}, 4), BoxDistance(p, {0, 11}, {14, 9}, 3),
                    BoxDistance(p, {9, -5}, {5, 2}, 1.5f)};
        case CarPartIcon::Bumper:
            return {BoxDistance(p, {0, 0}, {29, 8}, 7), BoxDistance(p, {0, 2}, {22, 2}, 2)};
        case CarPartIcon::Light:
            return {CircleDistance(p, {0, 0}, 20), CircleDistance(p, {-3, 3}, 10)};
        case CarPartIcon::Glass: {
            // The smallest distance joins the four lines into one crack spreading from (2, 2).
            const float crack = std::min({SegmentDistance(p, {2, 2}, {-14, 10}, 1.2f), SegmentDistance(p, {2, 2}, {16, 8}, 1.2f),
                                          SegmentDistance(p, {2, 2}, {-4, -12}, 1.2f), SegmentDistance(p, {2, 2}, {12, -9}, 1.2f)});
            return {QuadDistance(p, {{{-26, -15}, {26, -15}, {20, 15}, {-20, 15}}}), 1e9f, crack};
        }
        case CarPartIcon::Panel:
        default:
            return {BoxDistance(p, {0, 0}, {22, 17}, 5), SegmentDistance(p, {-14, 8}, {14, 8}, 1.5f)};
    }
}

std::vector<std::uint8_t> Paint(CarPartIcon icon, engine::Color color) {
    constexpr int N = CarPartIcons::Size;
    constexpr float Outline = 3.0f;
    const engine::Color fill{color.r, color.g, color.b, 1.0f};
    const engine::Color light = glm::mix(fill, engine::Colors::White, 0.45f);
    const engine::Color dark = glm::mix(fill, engine::Colors::Black, 0.55f);
    const engine::Color line{0.08f, 0.08f, 0.1f, 1.0f};
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(N * N * 4));
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            // Row 0 is the top of the picture.
            const vec2 p{static_cast<float>(x) + 0.5f - 0.5f * N, 0.5f * N - (static_cast<float>(y) + 0.5f)};
            const Shape s = Describe(icon, p);
            // Turns a distance into coverage over a one-pixel ramp: -0.5 or less is full, 0 is
            // half, 0.5 or more is none.
            const auto cover = [](float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); };
            // Shifting by the outline width leaves a dark rim just inside the edge: a pixel 2.5
            // deep is still all line, one 3.5 deep is all fill.
            engine::Color c = glm::mix(line, fill, cover(s.silhouette + Outline));
            c = glm::mix(c, light, cover(s.lighter));
            c = glm::mix(c, dark, cover(s.darker));
            // Transparency comes from the silhouette alone, so details can never show outside the
            // shape, and the requested colour's alpha is ignored.
            const float alpha = cover(s.silhouette);
            std::uint8_t* px = &rgba[static_cast<std::size_t>((y * N + x) * 4)];
            for (int i = 0; i < 3; ++i)
                px[i] = static_cast<std::uint8_t>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255.0f));
            px[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    return rgba;
}

}  // namespace

std::shared_ptr<engine::Sprite> CarPartIcons::Get(CarPartIcon icon, engine::Color color) {
    using Key = std::tuple<int, int, int, int>;
    static std::map<Key, std::shared_ptr<engine::Sprite>> painted;
    // Colours are compared after rounding to 0..255, so 0.5 and 0.501 both become 128 and share a
    // sprite.
    const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    const Key key{static_cast<int>(icon), channel(color.r), channel(color.g), channel(color.b)};
    // A first request inserts an empty entry, and the reference lets the line below fill it in
    // place. Later callers get the same sprite object, so a change made to it shows everywhere it
    // is used.
    std::shared_ptr<engine::Sprite>& sprite = painted[key];
    if (!sprite) sprite = engine::Sprite::FromPixels(Size, Size, Paint(icon, color));
    return sprite;
}
