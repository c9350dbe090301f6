/*
 * These tests place elements on a 720 x 1280 canvas and compare the result with screen coordinates
 * worked out by hand. Most set anchors, pivot, size or position, call UpdateLayout and then read
 * corners or positions back, because layout is what turns those settings into places. Others cover
 * moves made directly in world space, copies of prefabs, the canvas scale on other screens, and
 * the layout that a frame does by itself at its end.
 */
#include <cmath>

#include "UiFixture.h"

using engine::RectTransform;

namespace {

using RectTransformTest = uitest::UiTest;

// The size is the anchor span plus sizeDelta, and the pivot lands at its own fraction of that span
// plus anchoredPosition. For "top bar" the anchors span the panel's full 400 width at y 740, so
// the size is 400 x 30; the pivot on the top edge sits at 740 - 5 = 735, giving y 705..735. For
// "stretched with inset" the size is 400 - 20 by 200 - 20, which leaves 10 free on each side.
struct AnchorCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    glm::vec2 expectMin, expectMax;  // screen corners
};

// The panel spans x 160..560, y 540..740 on screen.
const AnchorCase AnchorCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {310, 615}, {410, 665}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50}, {170, 560}, {220, 610}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 40}, {460, 700}, {560, 740}},
    {"stretched with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {170, 550}, {550, 730}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, {160, 705}, {560, 735}},
    {"pivot at top-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {360, 590}, {460, 640}},
};

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectangle) {
    RectTransform* panel = RectTransform::Create("panel", Root());
    panel->SetSizeDelta({400, 200});
    for (const AnchorCase& c : AnchorCases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = RectTransform::Create(c.name, panel);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        canvas->UpdateLayout();
        // Corner 0 is the bottom left and corner 2 the top right, which is enough to fix an
        // unrotated rectangle.
        const auto corners = rt->WorldCorners();
        EXPECT_NEAR(corners[0].x, c.expectMin.x, 1e-3f);
        EXPECT_NEAR(corners[0].y, c.expectMin.y, 1e-3f);
        EXPECT_NEAR(corners[2].x, c.expectMax.x, 1e-3f);
        EXPECT_NEAR(corners[2].y, c.expectMax.y, 1e-3f);
        EXPECT_NEAR(rt->Size().x, c.expectMax.x - c.expectMin.x, 1e-3f);
    }
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsNewSize) {
    RectTransform* panel = RectTransform::Create("panel", Root());
    panel->SetSizeDelta({400, 200});
    RectTransform* fill = RectTransform::Create("fill", panel);
    fill->FillParent();
    // Resized only after FillParent, so the child has to follow through its anchors and not
    // through a size copied earlier.
    panel->SetSizeDelta({200, 100});
    canvas->UpdateLayout();
    EXPECT_EQ(fill->Size(), glm::vec2(200, 100));
    // The panel is still centred on x 360 and now 200 wide, so its left edge is at 360 - 100.
    EXPECT_NEAR(fill->WorldCorners()[0].x, 260.0f, 1e-3f);
}

TEST_F(RectTransformTest, DirectMovesAreTakenIntoTheAnchoredPosition) {
    RectTransform* rt = RectTransform::Create("moved", Root());
    // With both anchors at the canvas's bottom-left corner, the anchored position equals the
    // screen position, so the numbers below can be compared directly.
    rt->SetAnchors({0, 0}, {0, 0});
    // Laid out once before the move, so the next layout has to tell a direct move from the place
    // it had assigned itself.
    canvas->UpdateLayout();
    rt->SetPosition({100, 200, 0});  // world space is screen pixels
    canvas->UpdateLayout();
    EXPECT_NEAR(rt->AnchoredPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(rt->AnchoredPosition().y, 200.0f, 1e-3f);
    // A later anchor change keeps the element where it was moved to, relative to the anchors.
    rt->SetAnchors({1, 1}, {1, 1});
    // The offset of 100 is kept and now counts from the right edge. No layout runs in between, so
    // the anchor change must show in Position without one.
    EXPECT_NEAR(rt->Position().x, 720.0f + 100.0f, 1e-3f);
}

TEST_F(RectTransformTest, RotationAndScaleTurnAroundThePivot) {
    RectTransform* rt = RectTransform::Create("turned", Root());
    rt->SetSizeDelta({100, 20});
    // Turned by 90 degrees and doubled, the 100 x 20 element covers 40 x 200 pixels: 20 to each
    // side of the centre and 100 up and down. The point 90 above is inside only if both rotation
    // and scale apply, since unscaled it would end at 50.
    rt->SetLocalEulerAngles({0, 0, 90});
    rt->SetLocalScale({2, 2, 1});
    canvas->UpdateLayout();
    EXPECT_TRUE(rt->ContainsScreenPoint(uitest::FromCentre(0, 90)));   // the long side now points up, doubled
    EXPECT_FALSE(rt->ContainsScreenPoint(uitest::FromCentre(90, 0)));
}

TEST_F(RectTransformTest, CopiesOfAPrefabLandWhereTheOriginalWasAnchored) {
    engine::GameObject* prefab = engine::GameObject::CreatePrefab("badge");
    auto* rt = prefab->AddComponent<RectTransform>();
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetSizeDelta({40, 40});
    rt->SetAnchoredPosition({-30, -30});
    engine::GameObject* copy = engine::Instantiate(*prefab, Root());
    // Instantiate must give the copy a RectTransform as its transform; a plain one would have no
    // anchors to place it by.
    auto* copied = dynamic_cast<RectTransform*>(&copy->GetTransform());
    ASSERT_NE(copied, nullptr);
    canvas->UpdateLayout();
    EXPECT_EQ(copied->AnchoredPosition(), glm::vec2(-30, -30));
    EXPECT_NEAR(copied->Position().x, 720.0f - 30.0f, 1e-3f);
    EXPECT_NEAR(copied->Position().y, 1280.0f - 30.0f, 1e-3f);
}

struct ScaleCase {
    glm::ivec2 screen;
    float match;
    float expectScale;
};

// Match 0 follows the width and 1 the height, with a geometric blend between. On 720 x 1600 the
// width ratio is 720 / 720 = 1 and the height ratio 1600 / 1280 = 1.25, so 0.5 gives sqrt(1 *
// 1.25), about 1.118.
TEST_F(RectTransformTest, CanvasScalesTheReferenceResolutionToTheScreen) {
    const ScaleCase cases[] = {
        {{1440, 2560}, 0.0f, 2.0f},
        {{1080, 1920}, 0.0f, 1.5f},
        {{720, 1600}, 0.0f, 1.0f},
        {{720, 1600}, 1.0f, 1.25f},
        {{720, 1600}, 0.5f, std::sqrt(1.25f)},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        engine::Screen::SetSize(c.screen.x, c.screen.y);
        canvas->SetMatchWidthOrHeight(c.match);
        canvas->UpdateLayout();
        EXPECT_NEAR(canvas->ScaleFactor(), c.expectScale, 1e-4f);
        // Whatever the scale, the root rectangle must still cover exactly the whole screen.
        const auto corners = canvas->GetRectTransform()->WorldCorners();
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.screen.x), 1e-2f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.screen.y), 1e-2f);
    }
}

}  // namespace

namespace {

// Grows its panel after every per-frame update, as a tween finishing late in a frame would.
struct PanelGrower : engine::Component {
    RectTransform* panel = nullptr;
    void LateUpdate() override { panel->SetSizeDelta(panel->SizeDelta() + glm::vec2(100.0f, 0.0f)); }
};

// A frame ends with every canvas laid out whether or not anything draws it, so a run without
// rendering holds the same state as one that renders (replays and the determinism tests rely
// on it).
TEST_F(RectTransformTest, AFrameEndsLaidOutWithoutARenderer) {
    RectTransform* panel = RectTransform::Create("panel", Root());
    panel->SetSizeDelta({200, 100});
    RectTransform* corner = RectTransform::Create("corner", panel);
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetSizeDelta({10, 10});
    panel->GetGameObject().AddComponent<PanelGrower>()->panel = panel;
    for (int frame = 1; frame <= 3; ++frame) {
        // UpdateLayout is not called here on purpose: the frame has to lay the canvas out itself,
        // after LateUpdate has widened the panel.
        rt.Frame(1.0 / 60.0);
        // The width is 300 after the first frame, so the edge is at 360 + 150 = 510, then 560 and
        // 610. A layout done before LateUpdate would leave the corner 50 behind.
        const float right = 360.0f + panel->SizeDelta().x / 2.0f;  // the panel's right edge, grown this frame
        EXPECT_FLOAT_EQ(corner->Position().x, right) << "frame " << frame;
    }
}

}  // namespace
