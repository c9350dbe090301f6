/*
 * Packs glyph bitmaps into a one-byte-per-pixel image by filling horizontal shelves from left to
 * right. Insert picks a shelf or opens one below the last, growing the image when needed, then
 * copies the rows and raises the version. Shelves are neither moved nor freed, so a returned pixel
 * position stays valid.
 */
#include "engine/render/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

GlyphAtlas::GlyphAtlas(int width, int height, int maxHeight)
    : width(width), height(height), maxHeight(std::max(height, maxHeight)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

glm::ivec2 GlyphAtlas::Insert(int w, int h, const std::uint8_t* source, int pitch) {
    if (w <= 0 || h <= 0 || w + 2 * Gap > width) return {-1, -1};
    const int needW = w + Gap;
    const int needH = h + Gap;

    // Best fit: the lowest shelf tall enough that still has room.
    Shelf* best = nullptr;
    for (Shelf& s : shelves)
        if (s.height >= needH && s.used + needW <= width - Gap && (!best || s.height < best->height)) best = &s;

    if (!best) {
        const int top = shelves.empty() ? Gap : shelves.back().y + shelves.back().height;
        while (top + needH > height) {
            if (height * 2 > maxHeight) return {-1, -1};
            height *= 2;
            // The width stays fixed, so old pixels keep their row-major offsets and the added rows
            // are zero; only normalised texture coordinates change.
            pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
        }
        shelves.push_back({top, needH, Gap});
        best = &shelves.back();
    }

    const glm::ivec2 at{best->used, best->y};
    best->used += needW;
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels[static_cast<std::size_t>(at.y + row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(at.x)],
                    source + static_cast<std::ptrdiff_t>(row) * pitch, static_cast<std::size_t>(w));
    ++version;
    return at;
}

}  // namespace engine
