/*
 * Checks where the vertical and horizontal layout groups put their children and how large they
 * make them. Each test builds a panel with a group, adds children, calls UpdateLayout on the
 * canvas and then compares sizes and offsets from the panel's top-left corner. The layout call has
 * to come after all settings and before all readings. The numbers are whole or exact halves, so
 * most checks can use plain equality.
 */
#include "UiFixture.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

using engine::RectTransform;

namespace {

class LayoutGroupTest : public uitest::UiTest {
protected:
    // A centred panel; its top-left corner is on screen at (360 - w/2, 640 + h/2).
    RectTransform* Panel(glm::vec2 size) {
        RectTransform* panel = RectTransform::Create("panel", Root());
        panel->SetSizeDelta(size);
        return panel;
    }
    RectTransform* Child(RectTransform* panel, glm::vec2 size) {
        RectTransform* rt = RectTransform::Create("child", panel);
        rt->SetSizeDelta(size);
        return rt;
    }
    // Top-left corner relative to the panel's top-left, x right and y down.
    static glm::vec2 OffsetInPanel(RectTransform* panel, RectTransform* child) {
        // Corner 1 is the top-left one. World y points up, so the subtraction is turned round for
        // y to make offsets grow downwards.
        const auto p = panel->WorldCorners()[1];
        const auto c = child->WorldCorners()[1];
        return {c.x - p.x, p.y - c.y};
    }
};

TEST_F(LayoutGroupTest, ColumnStacksChildrenWithPaddingAndSpacing) {
    RectTransform* panel = Panel({200, 400});
    auto* group = panel->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    // The first two numbers are the horizontal padding and the last two the vertical, which is why
    // the first child lands at (10, 20).
    group->SetPadding({10, 10, 20, 20});
    group->SetSpacing(5);
    // Without forced expansion the spare room is not shared out, so the children sit close
    // together at the start of the panel.
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    RectTransform* first = Child(panel, {100, 50});
    RectTransform* skipped = Child(panel, {100, 100});
    skipped->GetGameObject().SetActive(false);
    RectTransform* ignored = Child(panel, {100, 100});
    ignored->GetGameObject().AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    RectTransform* second = Child(panel, {80, 30});
    RectTransform* third = Child(panel, {60, 40});
    canvas->UpdateLayout();

    EXPECT_EQ(OffsetInPanel(panel, first), glm::vec2(10, 20));
    // 20 of padding, 50 for the first child and 5 of spacing make 75. The third follows at 75 + 30
    // + 5 = 110. The inactive and the ignored child take up neither height nor spacing.
    EXPECT_EQ(OffsetInPanel(panel, second), glm::vec2(10, 75));
    EXPECT_EQ(OffsetInPanel(panel, third), glm::vec2(10, 110));
    EXPECT_EQ(second->Size(), glm::vec2(80, 30));  // sizes are the children's own
    // Across, the widest child counts, 100 plus 20 of padding. Down, the three heights, two gaps
    // and 40 of padding add up to 170.
    EXPECT_EQ(group->ContentSize(), glm::vec2(100 + 20, 50 + 30 + 40 + 2 * 5 + 40));
}

TEST_F(LayoutGroupTest, RowThatControlsSizesSharesSpareRoomAndFillsTheHeight) {
    RectTransform* panel = Panel({300, 100});
    auto* group = panel->GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 10, 10});
    group->SetSpacing(10);
    group->SetControlChildWidth(true);
    group->SetControlChildHeight(true);
    // The size of 1 by 1 does not last: the group controls both directions and overwrites it.
    RectTransform* left = Child(panel, {1, 1});
    left->GetGameObject().AddComponent<engine::LayoutElement>()->SetPreferredWidth(50);
    RectTransform* right = Child(panel, {1, 1});
    right->GetGameObject().AddComponent<engine::LayoutElement>()->SetPreferredWidth(70);
    canvas->UpdateLayout();

    // 280 inside the padding, 130 used: each child gets half of the 150 left.
    EXPECT_EQ(left->Size(), glm::vec2(125, 80));
    // 70 preferred plus its share of 75 gives 145. The height is the panel's 100 less 10 above and
    // below.
    EXPECT_EQ(right->Size(), glm::vec2(145, 80));
    EXPECT_EQ(OffsetInPanel(panel, left), glm::vec2(10, 10));
    // 10 of padding, 125 for the left child and 10 of spacing put it at 145.
    EXPECT_EQ(OffsetInPanel(panel, right), glm::vec2(145, 10));
}

TEST_F(LayoutGroupTest, ChildAlignmentPlacesABlockThatDoesNotFill) {
    // The block is 100 wide and 50 + 10 + 50 = 110 high, which leaves 100 by 290 of the 200 by 400
    // panel. Upper left uses none of that, the middle uses half and lower right uses all of it.
    struct Case {
        engine::Alignment alignment;
        glm::vec2 expectFirst;
    } cases[] = {
        {engine::Alignment::UpperLeft, {0, 0}},
        {engine::Alignment::MiddleCenter, {50, 145}},
        {engine::Alignment::LowerRight, {100, 290}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        // Panels from earlier cases stay on the canvas. They do not disturb the result, since
        // offsets are measured within each panel.
        RectTransform* panel = Panel({200, 400});
        auto* group = panel->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
        group->SetSpacing(10);
        group->SetChildForceExpandHeight(false);
        group->SetChildAlignment(c.alignment);
        RectTransform* first = Child(panel, {100, 50});
        Child(panel, {100, 50});
        canvas->UpdateLayout();
        EXPECT_EQ(OffsetInPanel(panel, first), c.expectFirst);
    }
}

TEST_F(LayoutGroupTest, NestedGroupsSizeFromTheirContent) {
    RectTransform* column = Panel({300, 600});
    auto* outer = column->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    outer->SetControlChildHeight(true);
    outer->SetChildForceExpandHeight(false);
    // The height of 1 is replaced by the outer group with the row's content height: 70 for the
    // child plus 5 above and below, so 80. A single UpdateLayout has to settle both levels.
    RectTransform* row = Child(column, {300, 1});
    auto* inner = row->GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    inner->SetPadding({0, 0, 5, 5});
    RectTransform* tall = Child(row, {40, 70});
    canvas->UpdateLayout();
    EXPECT_EQ(row->Size().y, 80.0f);
    EXPECT_EQ(OffsetInPanel(row, tall), glm::vec2(0, 5));
}

}  // namespace
