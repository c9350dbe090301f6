/*
 * Checks text measurement, layout, atlas sampling and UTF-8 decoding. Most expected sizes come
 * from the font's own Measure, Ascent, Descent and LineHeight, so the tests compare related
 * results instead of fixed glyph widths. Measure gives the block size that Layout is then held to,
 * and the quads from Layout lead on to the atlas pixels. The missing-font test changes
 * process-wide log settings and puts them back before its last check.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/Utf8.h"

using engine::Alignment;
using engine::Font;
using engine::TextLayoutSettings;

namespace {

// A failed load is recorded here, but the font is still returned, so the calling test carries on
// and may report further failures.
std::shared_ptr<Font> Regular() {
    auto font = Font::Default();
    EXPECT_TRUE(font->IsLoaded()) << "fonts-dejavu-core provides " << Font::DefaultPath;
    return font;
}

TEST(TextLayoutTest, MeasuresWidthByGlyphsAndHeightByLines) {
    auto font = Regular();
    const glm::vec2 one = font->Measure("Hello", 32);
    EXPECT_GT(one.x, 32.0f * 1.5f);
    EXPECT_NEAR(one.y, font->Ascent(32) + font->Descent(32), 1e-3f);
    EXPECT_NEAR(font->Measure("Hello", 64).x, one.x * 2.0f, 0.5f);
    EXPECT_GT(font->Measure("WWW", 32).x, font->Measure("iii", 32).x * 2.0f);
    // A second line adds one LineHeight, not another ascent plus descent.
    EXPECT_NEAR(font->Measure("Hello\nHello", 32).y, one.y + font->LineHeight(32), 1e-3f);
    // Empty text has no height either: it doesn't count as one blank line.
    EXPECT_EQ(font->Measure("", 32), glm::vec2(0.0f));
}

TEST(TextLayoutTest, AlignsTheBlockInsideTheBox) {
    auto font = Regular();
    const glm::vec2 box{400, 100};
    const glm::vec2 size = font->Measure("Hi", 30);
    // The y axis points up and layout.min is the block's lower left corner, so an upper alignment
    // expects box.y - size.y and a lower one expects 0.
    const struct {
        Alignment alignment;
        glm::vec2 expectMin;
    } cases[] = {
        {Alignment::UpperLeft, {0, box.y - size.y}},
        {Alignment::MiddleCenter, {(box.x - size.x) / 2, (box.y - size.y) / 2}},
        {Alignment::LowerRight, {box.x - size.x, 0}},
        {Alignment::UpperRight, {box.x - size.x, box.y - size.y}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        TextLayoutSettings s;
        s.size = 30;
        s.box = box;
        s.alignment = c.alignment;
        const engine::TextLayout layout = font->Layout("Hi", s);
        EXPECT_NEAR(layout.min.x, c.expectMin.x, 1e-3f);
        EXPECT_NEAR(layout.min.y, c.expectMin.y, 1e-3f);
        // Stops the test here on a mismatch, because the checks below index both quads.
        ASSERT_EQ(layout.quads.size(), 2u);
        // The ink stays within the block, give or take the distance field's margin.
        const float margin = Font::Spread * 30.0f / Font::BaseSize + 1.0f;
        EXPECT_GE(layout.quads[0].min.x, layout.min.x - margin);
        EXPECT_LE(layout.quads[1].max.x, layout.min.x + size.x + margin);
    }
}

TEST(TextLayoutTest, WrapsAtSpacesAndCutsWordsLongerThanTheLine) {
    auto font = Regular();
    TextLayoutSettings s;
    s.size = 20;
    // One unit of slack keeps rounding from pushing "two" off the first line. The text then breaks
    // as "one two", "three", "four". The zero height doesn't limit the number of lines.
    s.box = {font->Measure("one two", 20).x + 1.0f, 0};
    s.wrap = true;
    EXPECT_EQ(font->Layout("one two three four", s).lineCount, 3);
    EXPECT_LE(font->Layout("one two three four", s).size.x, s.box.x);
    // With no space to break at, the word itself has to be cut.
    EXPECT_GE(font->Layout("abcdefghijklmnopqrstuvwxyz", s).lineCount, 2);
    s.wrap = false;
    EXPECT_EQ(font->Layout("one two three four", s).lineCount, 1);
}

TEST(TextLayoutTest, QuadsSampleRenderedGlyphsInTheAtlas) {
    auto font = Regular();
    const engine::TextLayout layout = font->Layout("H", TextLayoutSettings{});
    ASSERT_EQ(layout.quads.size(), 1u);
    const engine::GlyphQuad& q = layout.quads[0];
    const glm::vec2 mid = (q.uvMin + q.uvMax) * 0.5f;
    // uvMin belongs to the quad's lower corner, and v grows with the atlas row, so the bottom of
    // the glyph has the larger v.
    EXPECT_GT(q.uvMin.y, q.uvMax.y);
    // The left stem of an H, a quarter in from the left, is inside the glyph: above the edge value.
    const int x = static_cast<int>((q.uvMin.x * 0.7f + q.uvMax.x * 0.3f) * static_cast<float>(font->AtlasWidth()));
    const int y = static_cast<int>(mid.y * static_cast<float>(font->AtlasHeight()));
    EXPECT_GT(font->AtlasPixels()[static_cast<std::size_t>(y * font->AtlasWidth() + x)], 128);
    EXPECT_EQ(layout.atlasVersion, font->AtlasVersion());
}

TEST(TextLayoutTest, AMissingFontIsOneErrorLineAndLaysOutNothing) {
    int errors = 0;
    engine::Log::SetQuiet(true);
    // The sink holds a reference to the local counter, so it must be removed before this test
    // returns. The count covers the load, the layout and the measurement together, so the last two
    // may not log an error of their own.
    engine::Log::SetSink([&](engine::LogLevel level, const std::string&) { errors += level == engine::LogLevel::Error; });
    auto missing = Font::Load("/nonexistent/NoSuchFont.ttf");
    EXPECT_FALSE(missing->IsLoaded());
    EXPECT_TRUE(missing->Layout("Hello", TextLayoutSettings{}).quads.empty());
    EXPECT_EQ(missing->Measure("Hello", 32), glm::vec2(0.0f));
    engine::Log::SetSink(nullptr);
    engine::Log::SetQuiet(false);
    EXPECT_EQ(errors, 1);
}

TEST(Utf8Test, DecodesCodePointsAndReplacesBrokenBytes) {
    // "\xFF" and "b" are separate literals because b is a hex digit and would be read as part of
    // the escape. A sequence cut short gives one replacement character, not one per byte, and the
    // "(" after a broken lead byte is kept.
    const struct {
        std::string bytes;
        std::u32string expect;
    } cases[] = {
        {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"a\u00E9\u20AC\U0001F600"},
        {"\xFF" "b", U"\uFFFDb"},
        {"c\xE2\x82", U"c\uFFFD"},
        {"\xC3(", U"\uFFFD("},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::DecodeUtf8(c.bytes), c.expect);
}

}  // namespace
