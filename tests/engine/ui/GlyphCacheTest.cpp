/*
 * These tests run font loads against a glyph cache file in a temporary folder. The first load
 * renders and writes the file, and a later one copies from it. Damaged, foreign or linked files
 * must lead to a fresh render with identical glyphs. The last test skips files and feeds encoded
 * bytes straight to the decoder, to check its limits on single glyphs.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/render/text/Font.h"
#include "engine/render/text/GlyphCache.h"

using engine::CachedGlyph;
using engine::Font;
using engine::GlyphCacheKey;

namespace fs = std::filesystem;

namespace {

// A fresh cache folder for one test; the fonts keep no cache once it ends.
class GlyphCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run in parallel out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("rw-glyphs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        Font::SetCacheFolder(dir.string());
    }
    void TearDown() override {
        // The folder is set on Font itself, not on one font, so it would outlive the test and
        // point later loads at a deleted path.
        Font::SetCacheFolder("");
        fs::remove_all(dir);
    }

    // A file that can't be opened reads as an empty string, so a missing cache shows up as a
    // difference from the expected bytes.
    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next load looks at it.
    static void Put(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    fs::path CacheFile() const { return Font::CacheFile(Font::DefaultPath); }

    fs::path dir;
};

// What text drawn with the font depends on: the atlas and every printable glyph's placement.
void ExpectSameGlyphs(Font& a, Font& b) {
    // The atlases are compared before any GetGlyph call, since that call may render a glyph that
    // is not there yet and so change the atlas.
    EXPECT_EQ(a.AtlasPixels(), b.AtlasPixels());
    EXPECT_EQ(a.AtlasHeight(), b.AtlasHeight());
    for (char32_t c = 32; c < 127; ++c) {
        const engine::Glyph& x = a.GetGlyph(c);
        const engine::Glyph& y = b.GetGlyph(c);
        EXPECT_EQ(x.advance, y.advance) << static_cast<char>(c);
        EXPECT_EQ(x.offset, y.offset) << static_cast<char>(c);
        EXPECT_EQ(x.size, y.size) << static_cast<char>(c);
        EXPECT_EQ(x.atlasPos, y.atlasPos) << static_cast<char>(c);
    }
}

TEST_F(GlyphCacheTest, ALaterLoadCopiesTheGlyphsTheFirstRendered) {
    // The folder is empty here, so this load has to render, and it leaves the file that the next
    // load copies from.
    auto rendered = Font::Load(Font::DefaultPath);
    ASSERT_TRUE(rendered->IsLoaded()) << "fonts-dejavu-core provides " << Font::DefaultPath;
    EXPECT_FALSE(rendered->GlyphsFromCache());
    ASSERT_TRUE(fs::is_regular_file(CacheFile()));

    auto copied = Font::Load(Font::DefaultPath);
    EXPECT_TRUE(copied->GlyphsFromCache());
    ExpectSameGlyphs(*rendered, *copied);
    // A glyph beyond the cached ones is still rendered on demand, into free atlas space.
    EXPECT_GT(copied->GetGlyph(U'\u00e9').size.x, 0);

    Font::SetCacheFolder("");
    auto uncached = Font::Load(Font::DefaultPath);
    EXPECT_FALSE(uncached->GlyphsFromCache());
    ExpectSameGlyphs(*rendered, *uncached);
}

TEST_F(GlyphCacheTest, ACacheThatDoesNotCheckOutIsRenderedAgainAndRewritten) {
    auto rendered = Font::Load(Font::DefaultPath);
    const std::string good = Bytes(CacheFile());
    ASSERT_GT(good.size(), 1000u);
    // Shares base size and spread with the real font, so a refusal can't be put down to either of
    // those.
    GlyphCacheKey otherFont;
    otherFont.fontFingerprint = 1;
    otherFont.baseSize = Font::BaseSize;
    otherFont.spread = Font::Spread;
    const struct {
        const char* what;
        std::function<std::string()> bytes;
    } cases[] = {
        {"empty", [] { return std::string(); }},
        {"cut short", [&] { return good.substr(0, good.size() / 2); }},
        {"without its last byte", [&] { return good.substr(0, good.size() - 1); }},
        {"a pixel changed", [&] {
             std::string b = good;
             // Flipping one bit guarantees a different byte while the length stays the same, so
             // only a check of the content can notice it.
             b[b.size() / 2] = static_cast<char>(b[b.size() / 2] ^ 0x40);
             return b;
         }},
        {"made for another font", [&] {
             return engine::EncodeGlyphCache(otherFont, {CachedGlyph{U'A', 30.0f, {1, 30}, {2, 2}, {1, 2, 3, 4}}});
         }},
        {"not a cache", [] { return std::string(4096, 'x'); }},
    };
    for (const auto& c : cases) {
        // Each case is built from the bytes held in memory, not from the file, so no case depends
        // on how the one before it ended.
        Put(CacheFile(), c.bytes());
        auto font = Font::Load(Font::DefaultPath);
        EXPECT_FALSE(font->GlyphsFromCache()) << c.what;
        ExpectSameGlyphs(*rendered, *font);
        // Equality with the first file also requires that rendering and encoding the same font
        // twice gives the same bytes.
        EXPECT_EQ(Bytes(CacheFile()), good) << c.what << ": the file is written again";
    }
}

TEST_F(GlyphCacheTest, TheCacheIsNeverReadOrWrittenThroughALink) {
    Font::Load(Font::DefaultPath);
    const fs::path elsewhere = dir / "elsewhere.cache";
    // The link will lead to a perfectly valid cache, so a refusal can only be due to the link
    // itself.
    fs::rename(CacheFile(), elsewhere);
    const std::string kept = Bytes(elsewhere);
    fs::create_symlink(elsewhere, CacheFile());

    auto font = Font::Load(Font::DefaultPath);
    EXPECT_FALSE(font->GlyphsFromCache());
    EXPECT_FALSE(fs::is_symlink(CacheFile())) << "the link is replaced by a file of the folder";
    // Had the rewrite followed the link, it would have landed in this file.
    EXPECT_EQ(Bytes(elsewhere), kept);
}

TEST_F(GlyphCacheTest, AFolderOnlyReadWritesNothing) {
    Font::SetCacheFolder(dir.string(), false);
    Font::Load(Font::DefaultPath);
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST(GlyphCacheBoundsTest, GlyphsOutsideTheBoundsAreRefusedEvenWithAGoodChecksum) {
    const GlyphCacheKey key{7, 1, 48, 6};
    const CachedGlyph fits{U'A', 30.0f, {1, 30}, {2, 1}, {9, 9}};
    // The good glyph must decode first; otherwise the refusals below would prove nothing about the
    // bad ones.
    ASSERT_TRUE(engine::DecodeGlyphCache(engine::EncodeGlyphCache(key, {fits}), key));
    CachedGlyph tooWide{U'B', 30.0f, {1, 30}, {engine::MaxCachedGlyphSide + 1, 1}, {}};
    // One pixel for each column of the single row, so the pixel count agrees with the size and
    // only the width is out of bounds.
    tooWide.pixels.assign(static_cast<std::size_t>(tooWide.size.x), 1);
    CachedGlyph notACodePoint = fits;
    // One past 0x10FFFF, the last Unicode code point.
    notACodePoint.codePoint = 0x110000;
    CachedGlyph farAdvance = fits;
    farAdvance.advance = 1e9f;
    for (const CachedGlyph& bad : {tooWide, notACodePoint, farAdvance})
        EXPECT_FALSE(engine::DecodeGlyphCache(engine::EncodeGlyphCache(key, {fits, bad}), key));
    EXPECT_FALSE(engine::DecodeGlyphCache(engine::EncodeGlyphCache(key, {fits, fits}), key)) << "a code point twice";
}

}  // namespace
