#pragma once
// Text layout: breaks a string into lines (at '\n', and at spaces when wrapping in a box),
// aligns the lines inside the box and turns each glyph into a textured quad.
//
// Coordinates are y up, in the units of the requested size (a size of 32 gives 32-unit-tall
// ems). The box spans (0, 0) to `box`; a zero box is a point, so MiddleCenter on a zero box
// centres the text on (0, 0), which suits world-space labels.

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/text/Alignment.h"

namespace engine {

class Font;

/// One glyph to draw: a quad and where it samples the font's atlas.
struct GlyphQuad {
    glm::vec2 min{0.0f};    // bottom-left corner
    glm::vec2 max{0.0f};    // top-right corner
    glm::vec2 uvMin{0.0f};  // atlas uv at `min` (atlas rows run top to bottom, so uvMin.y > uvMax.y)
    glm::vec2 uvMax{0.0f};  // atlas uv at `max`
};

/// How a string is laid out.
struct TextLayoutSettings {
    float size = 32.0f;                        // em height in output units
    glm::vec2 box{0.0f};                       // the box the text is aligned in
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = false;                         // break lines at spaces to fit box.x (when box.x > 0)
    float lineSpacing = 1.0f;                  // multiple of the font's line height
};

/// The result of a layout. Quads sample the atlas as it was at `atlasVersion`.
struct TextLayout {
    std::vector<GlyphQuad> quads;
    glm::vec2 min{0.0f};       // bottom-left of the text block
    glm::vec2 size{0.0f};      // widest line by the block's height (ascent of the first line to descent of the last)
    int lineCount = 0;
    std::uint64_t atlasVersion = 0;
};

/// Lays out UTF-8 `text` with `font` (loading any glyph it has not rendered yet).
TextLayout LayoutText(Font& font, std::string_view text, const TextLayoutSettings& settings);
/// The same into `out` (replaced), keeping the storage of its quads.
void LayoutText(Font& font, std::string_view text, const TextLayoutSettings& settings, TextLayout& out);

}  // namespace engine
