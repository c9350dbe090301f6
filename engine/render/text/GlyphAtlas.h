#pragma once
// A single-channel texture image that glyph bitmaps are packed into, shelf by shelf. It grows
// (doubling its height) when full; every change bumps Version() so that whoever keeps a GPU copy
// knows when to upload it again.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class GlyphAtlas {
public:
    /// Starts empty at `width` x `height` pixels; it never grows past `maxHeight`.
    GlyphAtlas(int width, int height, int maxHeight);

    /// Copies a `w` x `h` bitmap (rows top to bottom, `pitch` bytes apart) into a free spot and
    /// returns its top-left pixel, or (-1, -1) when the atlas is full at its largest size.
    glm::ivec2 Insert(int w, int h, const std::uint8_t* pixels, int pitch);

    /// Width in pixels (fixed).
    int Width() const { return width; }
    /// Height in pixels (doubles as the atlas fills).
    int Height() const { return height; }
    /// Row-major pixels, row 0 at the top, one byte per pixel.
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    /// Grows whenever the pixels or the size change.
    std::uint64_t Version() const { return version; }

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    static constexpr int Gap = 1;  // empty pixels between neighbours so that filtering never bleeds
    int width;
    int height;
    int maxHeight;
    std::vector<std::uint8_t> pixels;
    std::vector<Shelf> shelves;
    std::uint64_t version = 1;
};

}  // namespace engine
