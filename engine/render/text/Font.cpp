/*
 * Loads a face through FreeType and serves its glyphs as distance-field bitmaps packed into one
 * atlas. The constructor fills in printable ASCII, from a cache file if possible and by rendering
 * otherwise; GetGlyph() renders other characters when they are first asked for. The glyph map
 * holds metrics and atlas places, and a separate list keeps the insertion order so that a later
 * start can repeat the same packing. The font and cache folders are shared by the whole process
 * and are read while a font is being created, so they have to be set before that.
 */
#include "engine/render/text/Font.h"

#include <atomic>
#include <filesystem>
#include <system_error>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/core/Log.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/GlyphCache.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> nextFontId{1};
constexpr int AtlasPixelWidth = 1024;
constexpr int AtlasFirstHeight = 512;
constexpr int AtlasLargestHeight = 4096;

// Where fonts keep their rendered glyphs (Font::SetCacheFolder).
struct CacheSettings {
    // Empty means no caching at all, neither reading nor writing.
    std::string folder;
    // When false, existing cache files are still read.
    bool write = true;
};
CacheSettings& Cache() {
    static CacheSettings settings;
    return settings;
}
}  // namespace

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float ascent = 0.0f;   // base-size pixels
    float descent = 0.0f;
    float lineHeight = 0.0f;
    GlyphAtlas atlas{AtlasPixelWidth, AtlasFirstHeight, AtlasLargestHeight};
    std::unordered_map<char32_t, Glyph> glyphs;
    // Holds each key of `glyphs` once, including glyphs without pixels.
    std::vector<char32_t> order;  // code points in the order they went into the atlas
    bool fromCache = false;
    Glyph blank;
    bool atlasFullReported = false;

    ~Impl() {
        // The face goes first: FT_Done_FreeType also destroys the faces of its library, so the
        // other order would release this one twice.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    // Gathers what the rendered pixels depend on: font file, FreeType version, size and spread.
    // Minor and patch get two decimal digits each, which keeps versions distinct while both stay
    // below 100.
    GlyphCacheKey CacheKey(const std::string& path) const {
        FT_Int major = 0, minor = 0, patch = 0;
        FT_Library_Version(library, &major, &minor, &patch);
        GlyphCacheKey key;
        key.fontFingerprint = FingerprintFontFile(path);
        key.rasteriserVersion = static_cast<std::uint32_t>(major * 10000 + minor * 100 + patch);
        key.baseSize = BaseSize;
        key.spread = Spread;
        return key;
    }

    // Puts the cached glyphs into the atlas in the order they were rendered, which packs them
    // where rendering would have; false (and nothing kept) when they do not fit.
    bool Adopt(const std::vector<CachedGlyph>& cached) {
        for (const CachedGlyph& c : cached) {
            Glyph g;
            g.advance = c.advance;
            // A glyph without pixels, such as a space, brings only its advance and takes no room
            // in the atlas.
            if (c.size.x > 0) {
                const glm::ivec2 at = atlas.Insert(c.size.x, c.size.y, c.pixels.data(), c.size.x);
                if (at.x < 0) break;
                g.offset = c.offset;
                g.size = c.size;
                g.atlasPos = at;
            }
            // A code point listed twice stops the loop, and the count check below then rejects the
            // whole set.
            if (!glyphs.emplace(c.codePoint, g).second) break;
            order.push_back(c.codePoint);
        }
        // Either break leaves `order` shorter than the input. Starting over with an empty atlas
        // keeps a half-adopted set from mixing with the glyphs rendered next.
        if (order.size() == cached.size()) return true;
        atlas = GlyphAtlas{AtlasPixelWidth, AtlasFirstHeight, AtlasLargestHeight};
        glyphs.clear();
        order.clear();
        return false;
    }

    // The reverse of Adopt(): copies each glyph out of the atlas, in insertion order.
    std::vector<CachedGlyph> Cached() const {
        std::vector<CachedGlyph> cached;
        cached.reserve(order.size());
        for (char32_t codePoint : order) {
            const Glyph& g = glyphs.at(codePoint);
            CachedGlyph c{codePoint, g.advance, g.offset, g.size, {}};
            c.pixels.reserve(static_cast<std::size_t>(g.size.x) * static_cast<std::size_t>(g.size.y));
            for (int row = 0; row < g.size.y; ++row) {
                // The atlas is stored row by row, one byte per pixel. In an atlas 1024 wide, row 2
                // of a glyph at (10, 3) starts at (3 + 2) * 1024 + 10 = 5130. Rows are appended
                // without gaps, which is why Adopt() passes the glyph width as the pitch.
                const auto start = atlas.Pixels().begin() +
                                   static_cast<std::ptrdiff_t>(static_cast<std::size_t>(g.atlasPos.y + row) * static_cast<std::size_t>(atlas.Width()) +
                                                               static_cast<std::size_t>(g.atlasPos.x));
                c.pixels.insert(c.pixels.end(), start, start + g.size.x);
            }
            cached.push_back(std::move(c));
        }
        return cached;
    }

    // Each early return hands back what is known so far, and GetGlyph() stores it, so a glyph that
    // failed is not tried again.
    Glyph Render(char32_t codePoint, const std::string& path) {
        Glyph g;
        // Index 0 stands for a character the face lacks; the face's own missing-glyph shape is
        // then loaded.
        const FT_UInt index = FT_Get_Char_Index(face, codePoint);
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return g;
        // FreeType gives advances in 1/64 pixel: 608 becomes 9.5.
        g.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
        if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_points == 0) return g;
        // Coverage first, then the distance field from that bitmap: the same field as from the
        // outline, at less than half the cost, which shortens loading a face.
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return g;
        // Works on the bitmap the call before left in the glyph slot, so the two calls cannot be
        // swapped. The result is larger than the coverage bitmap by the spread on each side.
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) return g;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        if (bitmap.width == 0 || bitmap.rows == 0) return g;
        const glm::ivec2 at = atlas.Insert(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.buffer, bitmap.pitch);
        // With no room left the glyph keeps its advance, so the text around it stays in place.
        if (at.x < 0) {
            if (!atlasFullReported) Log::Error("Font: glyph atlas of '" + path + "' is full; further glyphs are not drawn");
            atlasFullReported = true;
            return g;
        }
        // Distance from the pen position to the bitmap's left edge, and from the baseline up to
        // its top edge, margin included.
        g.offset = {face->glyph->bitmap_left, face->glyph->bitmap_top};
        g.size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
        g.atlasPos = at;
        return g;
    }
};

Font::Font(std::string p) : path(std::move(p)), id(nextFontId++), impl(std::make_unique<Impl>()) {
    Impl& m = *impl;
    FT_Error error = FT_Init_FreeType(&m.library);
    if (error == 0) {
        FT_Int spread = Spread;
        // "sdf" handles outlines and "bsdf" bitmaps; Render() goes through the second. The spread
        // has to be set before the first glyph is rendered.
        FT_Property_Set(m.library, "sdf", "spread", &spread);
        FT_Property_Set(m.library, "bsdf", "spread", &spread);
        error = FT_New_Face(m.library, path.c_str(), 0, &m.face);
    }
    if (error == 0) error = FT_Set_Pixel_Sizes(m.face, 0, BaseSize);
    if (error != 0) {
        Log::Error("Font: cannot read '" + path + "' (FreeType error " + std::to_string(error) +
                   "); text is not drawn");
        // A null face marks the font as unreadable for IsLoaded(), GetGlyph() and Kerning(), and
        // keeps ~Impl() from releasing it again.
        if (m.face) FT_Done_Face(m.face);
        m.face = nullptr;
        return;
    }
    const FT_Size_Metrics& metrics = m.face->size->metrics;
    m.ascent = static_cast<float>(metrics.ascender) / 64.0f;
    // FreeType counts the descender as negative below the baseline; here it is kept positive, so
    // -192 becomes 3.
    m.descent = -static_cast<float>(metrics.descender) / 64.0f;
    m.lineHeight = static_cast<float>(metrics.height) / 64.0f;
    // Printable ASCII up front, so that the atlas rarely changes while the game runs: copied
    // from the cache file when it holds them, else rendered (most of a start's text cost) and
    // kept there for the next start.
    const std::filesystem::path cacheFile = CacheFile(path);
    const GlyphCacheKey key = cacheFile.empty() ? GlyphCacheKey{} : m.CacheKey(path);
    if (!cacheFile.empty() && key.fontFingerprint != 0)
        if (auto cached = ReadGlyphCache(cacheFile, key)) m.fromCache = m.Adopt(*cached);
    // Compared after the loop: a higher count means at least one character had to be rendered, so
    // the file is written anew. With all 95 characters adopted nothing changes and nothing is
    // written.
    const std::size_t adopted = m.order.size();
    for (char32_t c = 32; c < 127; ++c) GetGlyph(c);
    if (!cacheFile.empty() && key.fontFingerprint != 0 && Cache().write && m.order.size() != adopted) {
        std::string problem;
        if (!WriteGlyphCache(cacheFile, key, m.Cached(), problem))
            Log::Warning("Font: cannot keep the glyphs of '" + path + "' in " + cacheFile.string() + ": " + problem);
    }
}

Font::~Font() = default;

// Each call creates a new font. An unreadable file still yields an object, with IsLoaded() false.
std::shared_ptr<Font> Font::Load(const std::string& path) { return std::shared_ptr<Font>(new Font(path)); }

namespace {
std::string& FontFolder() {
    static std::string folder;
    return folder;
}
}  // namespace

void Font::SetFontFolder(const std::string& folder) { FontFolder() = folder; }

void Font::SetCacheFolder(const std::string& folder, bool write) { Cache() = {folder, write}; }

std::filesystem::path Font::CacheFile(const std::string& fontPath) {
    if (Cache().folder.empty()) return {};
    // A font file "a/Sans.ttf" gets "glyphs-Sans.cache".
    return std::filesystem::path(Cache().folder) / ("glyphs-" + std::filesystem::path(fontPath).stem().string() + ".cache");
}

std::string Font::DefaultFile(const char* systemPath) {
    if (FontFolder().empty()) return systemPath;
    const std::filesystem::path own = std::filesystem::path(FontFolder()) / std::filesystem::path(systemPath).filename();
    std::error_code ec;
    // The error_code overload reports a missing folder as false instead of throwing, and the
    // system path is used.
    return std::filesystem::is_regular_file(own, ec) ? own.string() : std::string(systemPath);
}

std::shared_ptr<Font> Font::Default() {
    // Created once and kept until exit, so a later SetFontFolder() does not change it.
    static std::shared_ptr<Font> font = Load(DefaultFile(DefaultPath));
    return font;
}

std::shared_ptr<Font> Font::DefaultBold() {
    static std::shared_ptr<Font> font = Load(DefaultFile(DefaultBoldPath));
    return font;
}

bool Font::IsLoaded() const { return impl->face != nullptr; }
bool Font::GlyphsFromCache() const { return impl->fromCache; }

glm::vec2 Font::Measure(std::string_view text, float size) {
    TextLayoutSettings settings;
    settings.size = size;
    return Layout(text, settings).size;
}

float Font::LineHeight(float size) const { return impl->lineHeight * size / BaseSize; }
float Font::Ascent(float size) const { return impl->ascent * size / BaseSize; }
float Font::Descent(float size) const { return impl->descent * size / BaseSize; }

// In base-size pixels, unlike the three measures above: the caller scales it by size / BaseSize.
float Font::Kerning(char32_t left, char32_t right) const {
    if (!impl->face || !FT_HAS_KERNING(impl->face)) return 0.0f;
    FT_Vector delta{};
    FT_Get_Kerning(impl->face, FT_Get_Char_Index(impl->face, left), FT_Get_Char_Index(impl->face, right),
                   FT_KERNING_DEFAULT, &delta);
    return static_cast<float>(delta.x) / 64.0f;
}

const Glyph& Font::GetGlyph(char32_t codePoint) {
    if (!impl->face) return impl->blank;
    auto found = impl->glyphs.find(codePoint);
    if (found != impl->glyphs.end()) return found->second;
    impl->order.push_back(codePoint);
    // References into an unordered_map survive later insertions, so a returned glyph stays valid
    // while others are added.
    return impl->glyphs.emplace(codePoint, impl->Render(codePoint, path)).first->second;
}

const std::vector<std::uint8_t>& Font::AtlasPixels() const { return impl->atlas.Pixels(); }
int Font::AtlasWidth() const { return impl->atlas.Width(); }
int Font::AtlasHeight() const { return impl->atlas.Height(); }
std::uint64_t Font::AtlasVersion() const { return impl->atlas.Version(); }

}  // namespace engine
