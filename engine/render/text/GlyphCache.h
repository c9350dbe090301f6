#pragma once
// The glyphs of a font as rendered, kept in a file so that a later start copies them into the
// atlas instead of rendering them again. A file is used only when all of it checks out: its
// format version, the key it was made for (the font file's fingerprint, the rasteriser's
// version, the base size and the spread), every glyph within size bounds, the exact length and
// a checksum of the whole. Anything else (missing, a link, another key, damaged) reads as no
// cache, and the caller renders the glyphs and writes the file again.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text/Font.h"

namespace engine {

/// One rendered glyph: its code point, placement and distance-field bitmap.
struct CachedGlyph {
    char32_t codePoint = 0;
    float advance = 0.0f;
    glm::ivec2 offset{0};
    glm::ivec2 size{0};               // 0 x 0 for blanks
    std::vector<std::uint8_t> pixels; // size.x * size.y bytes, rows top to bottom
};

/// What a cache must have been made for to be used.
struct GlyphCacheKey {
    std::uint64_t fontFingerprint = 0;  // FingerprintFontFile of the font
    std::uint32_t rasteriserVersion = 0;
    std::uint32_t baseSize = 0;
    std::uint32_t spread = 0;
};

/// Largest glyph side a cache may hold, in pixels.
inline constexpr int MaxCachedGlyphSide = 512;
/// Most glyphs a cache may hold.
inline constexpr std::size_t MaxCachedGlyphs = 8192;

/// A fingerprint of a font file's size and bytes (0 when it cannot be read).
std::uint64_t FingerprintFontFile(const std::filesystem::path& file);

/// The bytes of a cache of `glyphs` made for `key`.
std::string EncodeGlyphCache(const GlyphCacheKey& key, const std::vector<CachedGlyph>& glyphs);
/// The glyphs of `bytes` when they are a whole cache made for `key`; nothing otherwise.
std::optional<std::vector<CachedGlyph>> DecodeGlyphCache(std::string_view bytes, const GlyphCacheKey& key);

/// The glyphs of the cache file `file` (never read through a link); nothing when there is none
/// that is whole and made for `key`.
std::optional<std::vector<CachedGlyph>> ReadGlyphCache(const std::filesystem::path& file, const GlyphCacheKey& key);
/// Puts a cache of `glyphs` in place of `file` in one step; false with the reason in `problem`.
bool WriteGlyphCache(const std::filesystem::path& file, const GlyphCacheKey& key, const std::vector<CachedGlyph>& glyphs,
                     std::string& problem);

}  // namespace engine
