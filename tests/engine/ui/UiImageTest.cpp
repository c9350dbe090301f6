/*
 * Checks the geometry that UiImage generates and the pixels and borders of made sprites. The
 * images are plain local objects that fill a mesh for a given rectangle, so no canvas or runtime
 * is needed. Area and MinCorner reduce a mesh to how much it covers and where it starts, which
 * leaves the tests independent of how most shapes are split into triangles.
 */
#include "UiFixture.h"

#include <cmath>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteMaker.h"

using engine::FillMethod;
using engine::ImageType;
using engine::UiImage;
using engine::UiMesh;
using engine::UiRect;

namespace {

// Area covered by a mesh's triangles.
float Area(const UiMesh& mesh) {
    // Halves the cross product of two edges. The absolute value makes winding irrelevant, and
    // overlapping triangles count twice, so an overlap shows up as too large an area.
    float area = 0.0f;
    // Adding to i instead of subtracting from the unsigned size keeps an empty mesh from wrapping
    // around; its area is 0.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec2 a = mesh.vertices[mesh.indices[i]].position;
        const glm::vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const glm::vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Takes the minimum of x and y separately, so the result need not be a vertex. A mesh without
// vertices returns the starting value 1e9, which the "empty" fill case expects.
glm::vec2 MinCorner(const UiMesh& mesh) {
    glm::vec2 lo{1e9f};
    for (const auto& v : mesh.vertices) lo = glm::min(lo, v.position);
    return lo;
}

// Lower corner and size: it spans -50 to 50 on both axes and covers 10000.
const UiRect Box{{-50, -50}, {100, 100}};

TEST(UiImageFill, AmountStaysWithinZeroAndOne) {
    // Pairs of the amount set and the amount read back.
    const float cases[][2] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {3.0f, 1.0f}};
    UiImage image;
    for (const auto& c : cases) {
        image.SetFillAmount(c[0]);
        EXPECT_EQ(image.FillAmount(), c[1]) << "set " << c[0];
    }
}

TEST(UiImageFill, FilledShapesCoverTheirShareFromTheOrigin) {
    // Horizontal origin 1 fills from the right, so a quarter starts at 50 - 25 = 25; vertical
    // origin 1 fills from the top, so a tenth starts at 50 - 10 = 40. The radial quarter is the
    // whole lower left quadrant, 50 * 50 = 2500, and the eighth is half of the upper right one,
    // 1250.
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        float amount;
        float expectArea;
        glm::vec2 expectMin;
    } cases[] = {
        {"left half", FillMethod::Horizontal, 0, 0.5f, 5000, {-50, -50}},
        {"right quarter", FillMethod::Horizontal, 1, 0.25f, 2500, {25, -50}},
        {"top tenth", FillMethod::Vertical, 1, 0.1f, 1000, {-50, 40}},
        {"radial quarter", FillMethod::Radial360, 0, 0.25f, 2500, {-50, -50}},
        {"radial eighth", FillMethod::Radial360, 2, 0.125f, 1250, {0, 0}},
        {"radial full", FillMethod::Radial360, 0, 1.0f, 10000, {-50, -50}},
        {"empty", FillMethod::Horizontal, 0, 0.0f, 0, {1e9f, 1e9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiImage image;
        image.SetType(ImageType::Filled);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        UiMesh mesh;
        image.PopulateMesh(mesh, Box);
        EXPECT_NEAR(Area(mesh), c.expectArea, 0.5f);
        EXPECT_NEAR(MinCorner(mesh).x, c.expectMin.x, 1e-3f);
        EXPECT_NEAR(MinCorner(mesh).y, c.expectMin.y, 1e-3f);
    }
}

TEST(UiImageShape, SlicedKeepsCornersAndPreserveAspectKeepsProportions) {
    auto sprite = engine::SpriteMaker::RoundedRect(40, 20, 8);
    ASSERT_TRUE(sprite);
    // The corner radius of 8 plus one pixel.
    EXPECT_EQ(sprite->Border(), glm::vec4(9));

    UiImage sliced;
    sliced.SetSprite(sprite);
    sliced.SetType(ImageType::Sliced);
    UiMesh mesh;
    sliced.PopulateMesh(mesh, UiRect{{0, 0}, {300, 100}});
    // A grid of four columns by four rows, whose outer cells keep the border size while the inner
    // ones stretch.
    ASSERT_EQ(mesh.vertices.size(), 16u);
    EXPECT_EQ(mesh.vertices[1].position.x, 9.0f);           // left border column, unscaled
    EXPECT_EQ(mesh.vertices[1].uv.x, 9.0f / 40.0f);
    EXPECT_NEAR(Area(mesh), 300.0f * 100.0f, 1e-2f);

    UiImage fitted;
    fitted.SetSprite(sprite);
    fitted.SetPreserveAspect(true);
    // Empties the shared mesh so that the area and corner below come from the fitted image alone.
    mesh.Clear();
    fitted.PopulateMesh(mesh, Box);  // a 2:1 sprite in a square, centred by the pivot
    EXPECT_NEAR(Area(mesh), 100.0f * 50.0f, 1e-2f);
    EXPECT_NEAR(MinCorner(mesh).y, -25.0f, 1e-3f);
}

TEST(SpriteMakerTest, CirclesAreRoundWithAnOutlineInside) {
    engine::ShapeStyle style;
    style.fill = engine::Colors::White;
    style.outlineWidth = 3;
    style.outline = engine::Colors::Red;
    auto circle = engine::SpriteMaker::Circle(32, style);
    ASSERT_TRUE(circle);
    const auto& px = circle->Texture()->Pixels();
    // Points at the first of four channel bytes of a pixel: (16, 1) starts at (1 * 32 + 16) * 4 =
    // 192, with alpha three bytes on.
    auto at = [&](int x, int y) { return &px[(static_cast<std::size_t>(y) * 32 + static_cast<std::size_t>(x)) * 4]; };
    EXPECT_EQ(at(0, 0)[3], 0);                           // corner outside the circle
    EXPECT_EQ(at(16, 16)[1], 255);                       // white centre
    EXPECT_EQ(at(16, 1)[0], 255);                        // red ring near the edge
    // White also has full red, so the zero green is what tells the ring from the fill.
    EXPECT_EQ(at(16, 1)[1], 0);
    EXPECT_EQ(at(16, 1)[3], 255);
}

TEST(SpriteTest, PixelBuffersMustMatchTheirSize) {
    // Two by two pixels of four bytes need 16; one byte fewer gives a null sprite.
    EXPECT_TRUE(engine::Sprite::FromPixels(2, 2, std::vector<std::uint8_t>(16, 255)));
    engine::Log::SetQuiet(true);
    EXPECT_FALSE(engine::Sprite::FromPixels(2, 2, std::vector<std::uint8_t>(15, 255)));
    EXPECT_FALSE(engine::Sprite::FromPng("/nonexistent/sprite.png"));
    engine::Log::SetQuiet(false);
}

}  // namespace
