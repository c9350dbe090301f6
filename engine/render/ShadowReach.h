#pragma once
// Where the sun's shadows can fall this frame, worked out from the boxes of the shadow casters.
// Sampling the shadow map is the dearest part of shading a pixel on a software rasteriser, and
// most of the picture lies where no caster can throw a shadow: a surface that no caster can
// reach is drawn without the lookup, and the ground (one big sheet) takes it only inside the
// screen rectangles that hold the casters' shadows. Both are exact: a lookup outside the reach
// would find the surface fully lit. Plain data, so it is checked without a GL context.

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Aabb.h"

namespace engine {

/// A rectangle of pixels: x, y from the bottom-left, width and height.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    int Area() const { return width * height; }
};

class ShadowReach {
public:
    /// At most this many ground rectangles come out of GroundRects: the nearest ones merge.
    static constexpr int MaxGroundRects = 16;
    /// The grid (pixels per cell side) that GroundRects marks shadows on.
    static constexpr int GroundCell = 40;
    /// Casters longer than this (world units) are cut into pieces for GroundRects, at most
    /// MaxPieces along each side.
    static constexpr float PieceLength = 4.0f;
    static constexpr int MaxPieces = 64;

    /// Starts a frame's casters. `lightView` takes world points to the sun's view (looking along
    /// `lightDirection`, nearest the sun at the largest z); `margin` (world units, across the
    /// sun's rays) covers how far the map's filtering and the receivers' offset reach.
    void Reset(const glm::mat4& lightView, const glm::vec3& lightDirection, float margin);
    /// The part of the sun's view (light-space x and y) the map covers: pieces of casters
    /// outside it throw nothing into the map.
    void LimitToRegion(const glm::vec2& lightMin, const glm::vec2& lightMax);
    /// Counts the world box of one caster drawn into the map.
    void AddCaster(const Aabb& bounds);

    /// False when no caster can shadow any point of `bounds`.
    bool MayShadow(const Aabb& bounds) const;

    /// The pixel rectangles of a viewport `width` x `height` seen through `viewProj` outside which
    /// no caster's shadow can fall on a level sheet at any height from `lowest` to `highest` (one
    /// set serves all the ground sheets of a view). They may overlap; one held by another is
    /// dropped, and past MaxGroundRects the pair that grows least is joined. Replaces `out`.
    void GroundRects(const glm::mat4& viewProj, float lowest, float highest, int width, int height,
                     std::vector<PixelRect>& out) const;

private:
    struct Caster {
        Aabb world;
        glm::vec2 lightMin, lightMax;  // across the sun's rays
        float nearestSun;              // the largest light-space z of the box
    };

    std::optional<PixelRect> ShadowRect(const Aabb& piece, const glm::mat4& viewProj, float sheetHeight, int width,
                                        int height) const;
    bool InRegion(const Aabb& box) const;

    glm::mat4 lightView{1.0f};
    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};
    float margin = 0.0f;
    std::vector<Caster> casters;
    glm::vec2 regionMin{0.0f}, regionMax{0.0f};
    bool limited = false;
    mutable std::vector<std::uint8_t> cells;  // GroundRects' grid, kept so that a frame allocates nothing
};

}  // namespace engine
