#pragma once
// A TrueType font whose glyphs are rendered once, as signed distance fields at a base size,
// into one atlas; any size then draws sharp from the same atlas.
//
// Drawing the atlas: sample its single channel d (0..1); the glyph edge is at d = 0.5, inside
// is above. Coverage = smoothstep(0.5 - w, 0.5 + w, d) with w = fwidth(d) works at any scale.
//
// A font file that cannot be read is reported with one error line; the font then reads as
// not loaded, lays out nothing and measures zero, and the program goes on without text.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/text/TextLayout.h"

namespace engine {

/// Placement of one rendered glyph, in base-size pixels.
struct Glyph {
    float advance = 0.0f;     // pen movement to the next glyph
    glm::ivec2 offset{0};     // bitmap left edge from the pen, bitmap top edge above the baseline
    glm::ivec2 size{0};       // bitmap size (0 for blanks)
    glm::ivec2 atlasPos{0};   // bitmap's top-left pixel in the atlas
};

class Font {
public:
    /// Em size in pixels at which glyphs are rendered into the atlas.
    static constexpr int BaseSize = 48;
    /// Distance in base-size pixels that the field spans on each side of an edge.
    static constexpr int Spread = 6;
    /// DejaVu Sans, the regular face of the game's text.
    static constexpr const char* DefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    /// DejaVu Sans Bold.
    static constexpr const char* DefaultBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    /// A folder whose copies of the default font files (same file names) are used instead of
    /// the system's; an installed game ships its fonts. Set before the first Default().
    static void SetFontFolder(const std::string& folder);
    /// The file Default() or DefaultBold() loads: the font folder's copy when there is one.
    static std::string DefaultFile(const char* systemPath);
    /// A folder where fonts keep their rendered glyphs between runs (empty: nowhere, the
    /// default), read on load and written when it held none that fit. Set before the first Default().
    static void SetCacheFolder(const std::string& folder, bool write = true);
    /// The cache file of the font file `fontPath` in the cache folder (empty without a folder).
    static std::filesystem::path CacheFile(const std::string& fontPath);

    /// The regular default font, loaded on first use and shared.
    static std::shared_ptr<Font> Default();
    /// The bold default font, loaded on first use and shared.
    static std::shared_ptr<Font> DefaultBold();
    /// Loads a font file; never null (check IsLoaded).
    static std::shared_ptr<Font> Load(const std::string& path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// True when the file was read; an unloaded font lays out nothing.
    bool IsLoaded() const;
    /// The file this font came from.
    const std::string& Path() const { return path; }

    /// Lays out UTF-8 text; see TextLayout.h for the coordinates.
    TextLayout Layout(std::string_view text, const TextLayoutSettings& settings) { return LayoutText(*this, text, settings); }
    /// Lays out UTF-8 text at em size `size` on one line per '\n', the first line's top-left at (0, 0).
    TextLayout Layout(std::string_view text, float size) {
        TextLayoutSettings settings;
        settings.size = size;
        return LayoutText(*this, text, settings);
    }
    /// Size of `text` on one line per '\n' at em size `size`.
    glm::vec2 Measure(std::string_view text, float size);

    /// Baseline to baseline distance at em size `size`.
    float LineHeight(float size) const;
    /// Height above the baseline of the tallest glyphs at em size `size`.
    float Ascent(float size) const;
    /// Depth below the baseline (a positive number) at em size `size`.
    float Descent(float size) const;
    /// Kerning between two code points in base-size pixels (0 when the font has none).
    float Kerning(char32_t left, char32_t right) const;
    /// The glyph of a code point, rendered into the atlas on first use (the font's
    /// missing-glyph box when it has none).
    const Glyph& GetGlyph(char32_t codePoint);

    /// Atlas pixels, one byte each, row 0 at the top.
    const std::vector<std::uint8_t>& AtlasPixels() const;
    /// Atlas width in pixels.
    int AtlasWidth() const;
    /// Atlas height in pixels (it doubles when glyphs no longer fit).
    int AtlasHeight() const;
    /// Grows whenever the atlas pixels or size change (upload again when it does).
    std::uint64_t AtlasVersion() const;
    /// A number unique to this font among all fonts of the process (for texture caches).
    std::uint64_t Id() const { return id; }
    /// True when this font's glyphs came from its cache file rather than from rendering.
    bool GlyphsFromCache() const;

private:
    struct Impl;
    explicit Font(std::string path);

    std::string path;
    std::uint64_t id;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
