#include "engine/render/ShadowReach.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

Aabb LightBox(const Aabb& world, const glm::mat4& lightView) { return world.Transformed(lightView); }

int Intersection(const PixelRect& a, const PixelRect& b) {
    const int w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const int h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

bool Contains(const PixelRect& a, const PixelRect& b) {
    return a.x <= b.x && a.y <= b.y && a.x + a.width >= b.x + b.width && a.y + a.height >= b.y + b.height;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Drops rectangles that another one holds.
void DropContained(std::vector<PixelRect>& rects) {
    for (std::size_t i = 0; i < rects.size();) {
        bool held = false;
        for (std::size_t j = 0; j < rects.size() && !held; ++j) held = j != i && Contains(rects[j], rects[i]);
        if (held) {
            rects[i] = rects.back();
            rects.pop_back();
        } else {
            ++i;
        }
    }
}

// The part of a convex polygon in clip space in front of the near plane (z >= -w).
int ClipToNear(const glm::vec4 (&in)[4], glm::vec4 (&out)[8]) {
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const glm::vec4& a = in[i];
        const glm::vec4& b = in[(i + 1) % 4];
        const float da = a.z + a.w, db = b.z + b.w;
        if (da >= 0.0f) out[n++] = a;
        if ((da >= 0.0f) != (db >= 0.0f)) out[n++] = a + (b - a) * (da / (da - db));
    }
    return n;
}

}  // namespace

void ShadowReach::Reset(const glm::mat4& view, const glm::vec3& direction, float reachMargin) {
    lightView = view;
    lightDirection = glm::normalize(direction);
    margin = reachMargin;
    casters.clear();
    limited = false;
}

void ShadowReach::LimitToRegion(const glm::vec2& lightMin, const glm::vec2& lightMax) {
    regionMin = lightMin;
    regionMax = lightMax;
    limited = true;
}

bool ShadowReach::InRegion(const Aabb& box) const {
    if (!limited) return true;
    const Aabb l = LightBox(box, lightView);
    return l.max.x >= regionMin.x && l.min.x <= regionMax.x && l.max.y >= regionMin.y && l.min.y <= regionMax.y;
}

void ShadowReach::AddCaster(const Aabb& bounds) {
    if (bounds.IsEmpty()) return;
    const Aabb l = LightBox(bounds, lightView);
    casters.push_back({bounds, glm::vec2(l.min), glm::vec2(l.max), l.max.z});
}

bool ShadowReach::MayShadow(const Aabb& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Aabb r = LightBox(bounds, lightView);
    for (const Caster& c : casters) {
        // Across the rays the boxes must meet, and some of the receiver must lie beyond the
        // caster's nearest point, seen from the sun.
        if (r.min.x > c.lightMax.x + margin || r.max.x < c.lightMin.x - margin || r.min.y > c.lightMax.y + margin ||
            r.max.y < c.lightMin.y - margin)
            continue;
        if (r.min.z <= c.nearestSun + margin) return true;
    }
    return false;
}

std::optional<PixelRect> ShadowReach::ShadowRect(const Aabb& piece, const glm::mat4& viewProj, float sheetHeight, int width,
                                                 int height) const {
    const glm::vec3 d = lightDirection;
    // Across the rays the margin is `margin`; on the sheet it stretches along the sun's heading.
    const float spread = margin / std::max(-d.y, 0.1f);
    // The box's shadow on the sheet lies inside its parallel projection along the rays.
    glm::vec2 lo(3.0e38f), hi(-3.0e38f);
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 p((i & 1) ? piece.max.x : piece.min.x, (i & 2) ? piece.max.y : piece.min.y,
                          (i & 4) ? piece.max.z : piece.min.z);
        const glm::vec3 q = p + d * ((sheetHeight - p.y) / d.y);
        lo = glm::min(lo, glm::vec2(q.x, q.z));
        hi = glm::max(hi, glm::vec2(q.x, q.z));
    }
    lo -= spread;
    hi += spread;
    const glm::vec4 quad[4] = {viewProj * glm::vec4(lo.x, sheetHeight, lo.y, 1.0f), viewProj * glm::vec4(hi.x, sheetHeight, lo.y, 1.0f),
                               viewProj * glm::vec4(hi.x, sheetHeight, hi.y, 1.0f), viewProj * glm::vec4(lo.x, sheetHeight, hi.y, 1.0f)};
    glm::vec4 clipped[8];
    const int n = ClipToNear(quad, clipped);
    if (n == 0) return std::nullopt;
    glm::vec2 smin(3.0e38f), smax(-3.0e38f);
    for (int i = 0; i < n; ++i) {
        const glm::vec2 ndc = glm::vec2(clipped[i]) / std::max(clipped[i].w, 1e-6f);
        smin = glm::min(smin, ndc);
        smax = glm::max(smax, ndc);
    }
    // To pixels, a pixel wider on every side, inside the viewport.
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const int x0 = static_cast<int>(std::floor(std::clamp((smin.x * 0.5f + 0.5f) * w - 1.0f, 0.0f, w)));
    const int y0 = static_cast<int>(std::floor(std::clamp((smin.y * 0.5f + 0.5f) * h - 1.0f, 0.0f, h)));
    const int x1 = static_cast<int>(std::ceil(std::clamp((smax.x * 0.5f + 0.5f) * w + 1.0f, 0.0f, w)));
    const int y1 = static_cast<int>(std::ceil(std::clamp((smax.y * 0.5f + 0.5f) * h + 1.0f, 0.0f, h)));
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

void ShadowReach::GroundRects(const glm::mat4& viewProj, float lowest, float highest, int width, int height,
                              std::vector<PixelRect>& out) const {
    out.clear();
    if (casters.empty() || width <= 0 || height <= 0) return;
    // A sun level with the sheet or below it: its rays reach anywhere along the sheet.
    if (lightDirection.y > -1e-3f) {
        out.push_back({0, 0, width, height});
        return;
    }
    // Shadows are marked on a coarse grid of the viewport. A long caster (a hedge along the whole
    // road) is cut into short pieces first: its own screen rectangle would be most of the view.
    const int columns = (width + GroundCell - 1) / GroundCell;
    const int rows = (height + GroundCell - 1) / GroundCell;
    cells.assign(static_cast<std::size_t>(columns * rows), 0);
    auto mark = [&](const PixelRect& r) {
        for (int cy = r.y / GroundCell; cy <= (r.y + r.height - 1) / GroundCell; ++cy)
            for (int cx = r.x / GroundCell; cx <= (r.x + r.width - 1) / GroundCell; ++cx) cells[static_cast<std::size_t>(cy * columns + cx)] = 1;
    };
    for (const Caster& c : casters) {
        const glm::vec3 size = c.world.Size();
        const int nx = std::clamp(static_cast<int>(std::ceil(size.x / PieceLength)), 1, MaxPieces);
        const int nz = std::clamp(static_cast<int>(std::ceil(size.z / PieceLength)), 1, MaxPieces);
        const glm::vec3 step(size.x / static_cast<float>(nx), size.y, size.z / static_cast<float>(nz));
        for (int ix = 0; ix < nx; ++ix)
            for (int iz = 0; iz < nz; ++iz) {
                Aabb piece;
                piece.min = c.world.min + glm::vec3(step.x * static_cast<float>(ix), 0.0f, step.z * static_cast<float>(iz));
                piece.max = piece.min + step;
                if (nx * nz > 1 && !InRegion(piece)) continue;
                // A shadow slides along the sun's heading with the sheet's height: the box holding
                // its place on the lowest and on the highest sheet holds it on those between.
                const auto low = ShadowRect(piece, viewProj, lowest, width, height);
                const auto high = highest != lowest ? ShadowRect(piece, viewProj, highest, width, height) : low;
                if (low && high) mark(Union(*low, *high));
                else if (low || high) mark(low ? *low : *high);
            }
    }
    // The marked cells as rectangles: a run along a row, grown up over the rows that hold all of it.
    for (int cy = 0; cy < rows; ++cy)
        for (int cx = 0; cx < columns; ++cx) {
            if (cells[static_cast<std::size_t>(cy * columns + cx)] != 1) continue;
            int right = cx;
            while (right + 1 < columns && cells[static_cast<std::size_t>(cy * columns + right + 1)] == 1) ++right;
            int top = cy;
            auto rowHoldsRun = [&](int row) {
                for (int x = cx; x <= right; ++x)
                    if (cells[static_cast<std::size_t>(row * columns + x)] != 1) return false;
                return true;
            };
            while (top + 1 < rows && rowHoldsRun(top + 1)) ++top;
            for (int y = cy; y <= top; ++y)
                for (int x = cx; x <= right; ++x) cells[static_cast<std::size_t>(y * columns + x)] = 2;
            const int x0 = cx * GroundCell, y0 = cy * GroundCell;
            out.push_back({x0, y0, std::min(width, (right + 1) * GroundCell) - x0, std::min(height, (top + 1) * GroundCell) - y0});
        }
    // Too many draws of the sheet cost more than they save: join the pair whose joint rectangle
    // adds the least area to what the two cover.
    while (out.size() > 1 && static_cast<int>(out.size()) > MaxGroundRects) {
        std::size_t bestI = 0, bestJ = 1;
        long best = -1;
        for (std::size_t i = 0; i < out.size(); ++i)
            for (std::size_t j = i + 1; j < out.size(); ++j) {
                const long growth = static_cast<long>(Union(out[i], out[j]).Area()) - out[i].Area() - out[j].Area() +
                                    Intersection(out[i], out[j]);
                if (best < 0 || growth < best) {
                    best = growth;
                    bestI = i;
                    bestJ = j;
                }
            }
        out[bestI] = Union(out[bestI], out[bestJ]);
        out[bestJ] = out.back();
        out.pop_back();
        DropContained(out);
    }
}

}  // namespace engine
