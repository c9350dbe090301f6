/*
 * Builds draw lists from small canvases and checks their vertices and batches. Each test places
 * elements under the fixture's canvas, calls Build and reads the result by offset: a plain image
 * takes four vertices and six indices, and elements follow one another in hierarchy order. A list
 * is a snapshot, so a test that changes a component afterwards has to build again to see the
 * effect.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiEffect.h"

using engine::UiDrawList;

namespace {

using UiDrawListTest = uitest::UiTest;

// Starts from an empty list on each call, so vertices of an earlier build can't be counted again.
UiDrawList Build() {
    UiDrawList list;
    engine::BuildUiDrawList(list);
    return list;
}

TEST_F(UiDrawListTest, DrawsInHierarchyOrderInScreenPixels) {
    engine::UiImage* parent = AddImage("parent", {0, 0}, {200, 200});
    parent->SetColor(engine::Colors::Red);
    AddImage("child", {0, 0}, {50, 50}, &parent->GetTransform())->SetColor(engine::Colors::Green);
    AddImage("sibling", {100, 0}, {50, 50})->SetColor(engine::Colors::Blue);
    const UiDrawList list = Build();

    // Three images of four vertices each, so offsets 0, 4 and 8 are the first vertices of parent,
    // child and sibling. The child comes before the sibling although both were added after the
    // parent, because a subtree is finished first.
    ASSERT_EQ(list.vertices.size(), 12u);
    EXPECT_EQ(list.vertices[0].color, engine::Colors::Red);
    EXPECT_EQ(list.vertices[4].color, engine::Colors::Green);
    EXPECT_EQ(list.vertices[8].color, engine::Colors::Blue);
    // The first vertex is the lower left corner: half of 200 back from the centre, at (260, 540).
    EXPECT_EQ(list.vertices[0].position, uitest::FromCentre(-100, -100));
    ASSERT_EQ(list.batches.size(), 1u);  // all plain colour: one draw
    EXPECT_EQ(list.batches[0].indexCount, 18u);
}

TEST_F(UiDrawListTest, GroupAlphaTintAndEffectsReachTheVertices) {
    engine::UiImage* panel = AddImage("panel", {0, 0}, {200, 200});
    panel->GetGameObject().AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    engine::UiImage* inner = AddImage("inner", {0, 0}, {50, 50}, &panel->GetTransform());
    inner->GetGameObject().AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    inner->SetTintColor({0.5f, 1, 1, 1});
    auto* effect = inner->GetGameObject().AddComponent<engine::UiEffect>();
    effect->SetEffectStrength(0.5f);
    const UiDrawList list = Build();

    ASSERT_EQ(list.vertices.size(), 8u);
    EXPECT_FLOAT_EQ(list.vertices[0].color.a, 0.5f);
    // Nested groups multiply: 0.5 from the panel times 0.5 from the inner group.
    EXPECT_FLOAT_EQ(list.vertices[4].color.a, 0.25f);
    EXPECT_FLOAT_EQ(list.vertices[4].color.r, 0.5f);
    // The effect strength travels in params.y; params.x holds the shading mode, as the text test
    // below shows.
    EXPECT_EQ(list.vertices[4].params, glm::vec4(0, 0.5f, 0, 0));

    // The inner group still has alpha 0.5, yet its image goes too: a product of zero yields no
    // vertices at all, not transparent ones.
    panel->GetGameObject().GetComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
    EXPECT_TRUE(Build().vertices.empty());
}

TEST_F(UiDrawListTest, OutlineDrawsShiftedCopiesBeneathTheGraphic) {
    engine::UiImage* image = AddImage("ringed", {0, 0}, {100, 100});
    auto* outline = image->GetGameObject().AddComponent<engine::Outline>();
    outline->SetWidth(3);
    outline->SetColor(engine::Colors::Black);
    const UiDrawList list = Build();

    // Eight shifted copies and the graphic itself make nine quads. The graphic comes last so that
    // it covers the copies, which puts its first vertex at 8 * 4 = 32.
    ASSERT_EQ(list.vertices.size(), 4u * 9u);
    EXPECT_EQ(list.vertices[0].color, engine::Colors::Black);
    EXPECT_EQ(list.vertices[0].position, uitest::FromCentre(-50 + 3, -50));
    EXPECT_EQ(list.vertices[32].color, engine::Colors::White);
    outline->SetWidth(0);
    EXPECT_EQ(Build().vertices.size(), 4u);
}

TEST_F(UiDrawListTest, TextDrawsFromTheFontAtlasInItsOwnBatch) {
    AddImage("plate", {0, 0}, {300, 100});
    engine::RectTransform* rt = engine::RectTransform::Create("label", Root());
    rt->SetSizeDelta({300, 100});
    auto* text = rt->GetGameObject().AddComponent<engine::Text>();
    text->SetText("Go!");
    text->SetAlignment(engine::Alignment::MiddleCenter);
    const UiDrawList list = Build();

    // The glyphs sample the font atlas and the plate is plain colour, so they can't share a draw.
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[1].texture.font, text->UsedFont());
    // One quad of six indices for each of the three characters.
    EXPECT_EQ(list.batches[1].indexCount, 3u * 6u);
    EXPECT_EQ(list.vertices.back().params.x, static_cast<float>(engine::UiShading::DistanceField));
}

TEST_F(UiDrawListTest, AutoSizePicksTheLargestSizeThatFits) {
    engine::RectTransform* rt = engine::RectTransform::Create("label", Root());
    rt->SetSizeDelta({200, 50});
    auto* text = rt->GetGameObject().AddComponent<engine::Text>();
    text->SetText("Hello world");
    text->SetWrap(false);
    text->SetAutoSize(true);
    text->SetAutoSizeRange(8, 120);
    // The list is dropped; the build is run so that the text has been laid out before ShownSize is
    // read.
    Build();

    const float size = text->ShownSize();
    auto font = text->UsedFont();
    const glm::vec2 fitted = font->Measure("Hello world", size);
    // One size up must overflow in width or height, which shows that the box stopped the growth
    // and not the upper limit of 120.
    const glm::vec2 larger = font->Measure("Hello world", size + 1);
    EXPECT_TRUE(fitted.x <= 200.0f && fitted.y <= 50.0f);
    EXPECT_TRUE(larger.x > 200.0f || larger.y > 50.0f);
}

}  // namespace
