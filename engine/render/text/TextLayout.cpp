/*
 * Turns a string into positioned glyph quads in two passes. The first decodes the text and breaks
 * it into lines, measured in base-size pixels; the second scales those lines to the requested
 * size, aligns them in the box and emits a quad for each glyph that has a bitmap. Lines are index
 * ranges into the decoded text, so that text must stay unchanged until the second pass ends. Both
 * passes add advances and kerning by the same rule, which keeps the drawn width equal to the
 * measured one.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/render/text/Font.h"
#include "engine/render/text/Utf8.h"

namespace engine {

namespace {

// A half-open range of code points; an empty line has begin == end and width 0.
struct Line {
    std::size_t begin;
    std::size_t end;  // one past the last code point, trailing blanks excluded
    float width;      // in base-size pixels
};

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }

// Advance of code point i, kerning with its left neighbour on the same line included.
float AdvanceAt(Font& font, const std::u32string& cps, std::size_t lineBegin, std::size_t i) {
    float advance = font.GetGlyph(cps[i]).advance;
    if (i > lineBegin) advance += font.Kerning(cps[i - 1], cps[i]);
    return advance;
}

// Passing `begin` as the line start leaves out kerning with whatever precedes the range.
float WidthOf(Font& font, const std::u32string& cps, std::size_t begin, std::size_t end) {
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i) width += AdvanceAt(font, cps, begin, i);
    return width;
}

// Trailing blanks go before measuring, so they do not push centred or right-aligned text aside.
Line MakeLine(Font& font, const std::u32string& cps, std::size_t begin, std::size_t end) {
    while (end > begin && IsBlank(cps[end - 1])) --end;
    return {begin, end, WidthOf(font, cps, begin, end)};
}

// Greedy breaking: a line ends at '\n', or before the word that would overflow `maxWidth`
// (in base-size pixels); a single word wider than the line is cut where it overflows.
void BreakLines(Font& font, const std::u32string& cps, float maxWidth, std::vector<Line>& lines) {
    lines.clear();
    std::size_t begin = 0;
    // npos means that the current line has no blank to break at yet.
    std::size_t lastBlank = std::string::npos;
    float pen = 0.0f;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        if (c == U'\n') {
            lines.push_back(MakeLine(font, cps, begin, i));
            begin = i + 1;
            lastBlank = std::string::npos;
            pen = 0.0f;
            continue;
        }
        const float advance = AdvanceAt(font, cps, begin, i);
        // Blanks never force a break; they may hang past the edge and are trimmed later. Requiring
        // i > begin leaves at least one code point on a line, even in a box narrower than a glyph.
        if (!IsBlank(c) && i > begin && pen + advance > maxWidth) {
            if (lastBlank != std::string::npos && lastBlank >= begin) {
                lines.push_back(MakeLine(font, cps, begin, lastBlank));
                begin = lastBlank + 1;
                while (begin < i && IsBlank(cps[begin])) ++begin;
            } else {
                lines.push_back(MakeLine(font, cps, begin, i));
                begin = i;
            }
            lastBlank = std::string::npos;
            // The line start has moved, so the pen is measured afresh. With 10-pixel glyphs, no
            // kerning and a limit of 50, "aaa bbb" overflows at the second b (50 + 10); "aaa" is
            // stored and the pen restarts at 10 + 10 = 20.
            pen = WidthOf(font, cps, begin, i) + AdvanceAt(font, cps, begin, i);
            continue;
        }
        if (IsBlank(c)) lastBlank = i;
        pen += advance;
    }
    // Runs even after a final '\n', so "a\n" gives two lines and `lines` is never empty, which the
    // `lines.size() - 1` in LayoutText relies on.
    lines.push_back(MakeLine(font, cps, begin, cps.size()));
}

}  // namespace

TextLayout LayoutText(Font& font, std::string_view text, const TextLayoutSettings& settings) {
    TextLayout out;
    LayoutText(font, text, settings, out);
    return out;
}

void LayoutText(Font& font, std::string_view text, const TextLayoutSettings& settings, TextLayout& out) {
    out.quads.clear();
    out.min = glm::vec2(0.0f);
    out.size = glm::vec2(0.0f);
    out.lineCount = 0;
    out.atlasVersion = 0;
    // Returning here leaves an empty result with atlas version 0, and keeps a zero size from
    // making the scale zero.
    if (!font.IsLoaded() || text.empty() || settings.size <= 0.0f) return;

    // Working lists kept per thread: text that changes every frame (a counter) lays out with no allocation.
    thread_local std::u32string cps;
    thread_local std::vector<Line> lines;
    const float scale = settings.size / static_cast<float>(Font::BaseSize);
    DecodeUtf8(text, cps);
    const bool wraps = settings.wrap && settings.box.x > 0.0f;
    // The box is converted to base-size pixels to match the advances: at size 24 the scale is 0.5,
    // so a box 100 wide allows 200.
    const float maxWidth = wraps ? settings.box.x / scale : std::numeric_limits<float>::infinity();
    BreakLines(font, cps, maxWidth, lines);

    const float lineHeight = font.LineHeight(settings.size) * settings.lineSpacing;
    const float ascent = font.Ascent(settings.size);
    const float blockHeight = static_cast<float>(lines.size() - 1) * lineHeight + ascent + font.Descent(settings.size);
    float widest = 0.0f;
    for (const Line& line : lines) widest = std::max(widest, line.width * scale);

    const glm::vec2 fraction = AlignmentFraction(settings.alignment);
    // The fraction shares out the spare height. With 0.5, a box 100 high and a block of 60, the
    // block runs from 20 to 80; a block taller than the box sticks out equally at both ends.
    const float blockBottom = fraction.y * (settings.box.y - blockHeight);
    const float blockTop = blockBottom + blockHeight;
    const float blockLeft = fraction.x * (settings.box.x - widest);

    // Every glyph is in the atlas now (breaking measured them all), so its size is final.
    const glm::vec2 atlasSize{static_cast<float>(font.AtlasWidth()), static_cast<float>(font.AtlasHeight())};
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const float baseline = blockTop - ascent - static_cast<float>(l) * lineHeight;
        // Each line is aligned by its own width, whereas blockLeft uses the widest.
        float pen = fraction.x * (settings.box.x - line.width * scale);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) pen += font.Kerning(cps[i - 1], cps[i]) * scale;
            const Glyph& g = font.GetGlyph(cps[i]);
            if (g.size.x > 0) {
                GlyphQuad q;
                // offset.y is the bitmap's top above the baseline, so its bottom is offset.y -
                // size.y: 30 - 40 puts it 10 base-size pixels below.
                q.min = {pen + static_cast<float>(g.offset.x) * scale, baseline + static_cast<float>(g.offset.y - g.size.y) * scale};
                q.max = q.min + glm::vec2(g.size) * scale;
                q.uvMin = glm::vec2(g.atlasPos.x, g.atlasPos.y + g.size.y) / atlasSize;
                q.uvMax = glm::vec2(g.atlasPos.x + g.size.x, g.atlasPos.y) / atlasSize;
                out.quads.push_back(q);
            }
            pen += g.advance * scale;
        }
    }
    // These bounds come from advances and font metrics, not from the quads, so a bitmap can reach
    // past them.
    out.min = {blockLeft, blockBottom};
    out.size = {widest, blockHeight};
    out.lineCount = static_cast<int>(lines.size());
    out.atlasVersion = font.AtlasVersion();
}

}  // namespace engine
