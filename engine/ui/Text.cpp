/*
 * Turns a label's string into glyph quads, keeping one cached layout per label. PopulateMesh asks
 * LayoutFor, which returns that layout while its inputs still match, and otherwise settles the
 * size, lays the text out again and records what it used. Colour is no part of that record, since
 * it is applied as the quads are emitted.
 */
#include "engine/ui/Text.h"

#include <cmath>

namespace engine {

namespace {
bool SameSettings(const TextLayoutSettings& a, const TextLayoutSettings& b) {
    return a.size == b.size && a.box == b.box && a.alignment == b.alignment && a.wrap == b.wrap &&
           a.lineSpacing == b.lineSpacing;
}
}  // namespace

std::shared_ptr<engine::Font> Text::UsedFont() const {
    if (font) return font;
    return bold ? Font::DefaultBold() : Font::Default();
}

TextLayoutSettings Text::SettingsFor(glm::vec2 box, float size) const {
    TextLayoutSettings s;
    s.size = size;
    s.box = box;
    s.alignment = alignment;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    return s;
}

float Text::FittingSize(engine::Font& f, glm::vec2 box) const {
    // Whole sizes, largest first by bisection: the fit is monotonic in the size.
    const auto fits = [&](float size) {
        thread_local TextLayout trial;  // kept: fitting runs whenever the text changes
        LayoutText(f, text, SettingsFor(box, size), trial);
        const glm::vec2 used = trial.size;
        return used.x <= box.x + 0.01f && used.y <= box.y + 0.01f;
    };
    // The range rounds inward, so 10.5 to 40.7 searches 11 to 40. Text too big even at the
    // smallest size still gets that size and overflows.
    int lo = static_cast<int>(std::ceil(autoSizeMin));
    int hi = static_cast<int>(std::floor(autoSizeMax));
    if (hi < lo || !fits(static_cast<float>(lo))) return static_cast<float>(std::max(lo, 1));
    while (lo < hi) {
        // Rounding up lets lo = mid make progress: with 10 and 11 left, mid is 11, while rounding
        // down would give 10 and loop forever.
        const int mid = (lo + hi + 1) / 2;
        if (fits(static_cast<float>(mid))) lo = mid;
        else hi = mid - 1;
    }
    return static_cast<float>(lo);
}

const TextLayout& Text::LayoutFor(const UiRect& rect) {
    const std::shared_ptr<engine::Font> f = UsedFont();
    // Keyed on fontSize, not on the auto-size pick, so checking the cache never runs the fitting.
    const TextLayoutSettings wanted = SettingsFor(rect.size, fontSize);
    const bool fresh = hasCache && cachedFont == f && cachedText == text && SameSettings(cachedSettings, wanted) &&
                       cachedAutoSize == autoSize && cachedRange == glm::vec2(autoSizeMin, autoSizeMax) &&
                       cachedRectMin == rect.min && cachedAtlas == f->AtlasVersion();
    if (fresh) return cached;

    cachedSize = autoSize ? FittingSize(*f, rect.size) : fontSize;
    LayoutText(*f, text, SettingsFor(rect.size, cachedSize), cached);
    // LayoutText is given only the box's size, so its result is moved to the rectangle's corner
    // here.
    for (GlyphQuad& q : cached.quads) {
        q.min += rect.min;
        q.max += rect.min;
    }
    cached.min += rect.min;
    cachedFont = f;
    cachedText = text;
    cachedSettings = wanted;
    cachedAutoSize = autoSize;
    cachedRange = {autoSizeMin, autoSizeMax};
    cachedRectMin = rect.min;
    // Laying out may have added glyphs; the version after the layout is the one its uvs match.
    cachedAtlas = f->AtlasVersion();
    hasCache = true;
    return cached;
}

void Text::PopulateMesh(UiMesh& mesh, const UiRect& rect) {
    const engine::Color c = Color();
    for (const GlyphQuad& q : LayoutFor(rect).quads) mesh.AddQuad(q.min, q.max, q.uvMin, q.uvMax, c);
}

UiTexture Text::Texture() const { return {nullptr, UsedFont()}; }

glm::vec2 Text::PreferredSize() { return UsedFont()->Measure(text, fontSize); }

}  // namespace engine
