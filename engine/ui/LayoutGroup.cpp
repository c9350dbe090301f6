/*
 * Measures a group's children and places them along a main axis, y for a column and x for a row,
 * with the other as cross axis. ContentSize and Arrange share LaidOutChildren and ChildSizeOnAxis,
 * so both count the same children by the same size rule. Measuring recurses through
 * PreferredSizeOf when a controlled child is itself an enabled group, while Arrange writes only to
 * direct children.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
const LayoutElement* EnabledLayoutElement(const RectTransform& element) {
    const LayoutElement* le = element.GetGameObject().GetComponent<LayoutElement>();
    return le && le->Enabled() ? le : nullptr;
}
}  // namespace

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : GetTransform().Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !rect->GetGameObject().ActiveSelf()) continue;
        const LayoutElement* le = EnabledLayoutElement(*rect);
        if (le && le->IgnoreLayout()) continue;
        out.push_back(rect);
    }
    return out;
}

glm::vec2 LayoutGroup::PreferredSizeOf(RectTransform& element) {
    glm::vec2 size{0.0f};
    GameObject& go = element.GetGameObject();
    LayoutGroup* group = go.GetComponent<LayoutGroup>();
    if (group && group->Enabled()) {
        // A nested group speaks for the element, and its graphics are not asked.
        size = group->ContentSize();
    } else {
        // The maximum is per axis: preferences of 100 by 20 and 40 by 50 give 100 by 50.
        for (Graphic* g : go.GetComponents<Graphic>())
            if (g->Enabled()) size = glm::max(size, g->PreferredSize());
    }
    if (const LayoutElement* le = EnabledLayoutElement(element)) {
        if (le->PreferredWidth() >= 0.0f) size.x = le->PreferredWidth();
        if (le->PreferredHeight() >= 0.0f) size.y = le->PreferredHeight();
    }
    return size;
}

glm::vec2 LayoutGroup::FlexibleSizeOf(const RectTransform& element) {
    const LayoutElement* le = EnabledLayoutElement(element);
    // Negative shares count as 0, which keeps the total that Arrange divides by from shrinking or
    // cancelling out.
    return le ? glm::vec2(std::max(le->FlexibleWidth(), 0.0f), std::max(le->FlexibleHeight(), 0.0f)) : glm::vec2(0.0f);
}

float LayoutGroup::ChildSizeOnAxis(RectTransform& child, int axis) const {
    const bool controlled = axis == 0 ? controlChildWidth : controlChildHeight;
    return controlled ? PreferredSizeOf(child)[axis] : child.Size()[axis];
}

glm::vec2 LayoutGroup::ContentSize() {
    const int main = IsVertical() ? 1 : 0;
    const int cross = 1 - main;
    const std::vector<RectTransform*> kids = LaidOutChildren();
    glm::vec2 content{0.0f};
    for (RectTransform* kid : kids) {
        content[main] += ChildSizeOnAxis(*kid, main);
        content[cross] = std::max(content[cross], ChildSizeOnAxis(*kid, cross));
    }
    // The guard matters because size() is unsigned, and 0 - 1 would wrap to a huge gap.
    if (!kids.empty()) content[main] += spacing * static_cast<float>(kids.size() - 1);
    return content + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LayoutGroup::Arrange(RectTransform&, const UiRect& rect) {
    const std::vector<RectTransform*> kids = LaidOutChildren();
    if (kids.empty()) return;
    const int main = IsVertical() ? 1 : 0;
    const int cross = 1 - main;
    const bool control[2] = {controlChildWidth, controlChildHeight};
    const bool expand[2] = {forceExpandWidth, forceExpandHeight};
    // Positions below run from the top-left corner: x to the right, y downwards.
    const glm::vec2 start{padding.left, padding.top};
    const glm::vec2 inner = rect.size - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    const glm::vec2 fraction = AlignmentFraction(childAlignment);
    const glm::vec2 align{fraction.x, 1.0f - fraction.y};

    const std::size_t n = kids.size();
    std::vector<glm::vec2> preferred(n), flexible(n);
    float used = spacing * static_cast<float>(n - 1);
    float flexTotal = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        preferred[i] = {ChildSizeOnAxis(*kids[i], 0), ChildSizeOnAxis(*kids[i], 1)};
        flexible[i] = FlexibleSizeOf(*kids[i]);
        // Forced expansion raises a share to at least 1 and keeps a larger one, so shares of 0 and
        // 3 become 1 and 3.
        for (int axis = 0; axis < 2; ++axis)
            if (expand[axis]) flexible[i][axis] = std::max(flexible[i][axis], 1.0f);
        used += preferred[i][main];
        flexTotal += flexible[i][main];
    }
    // Clamped at 0, so children that need more than the room keep their sizes and run past the
    // inner edge.
    const float surplus = std::max(0.0f, inner[main] - used);
    // Spare room goes to flexible children; with none, it aligns the block as a whole.
    float pen = start[main] + (flexTotal > 0.0f ? 0.0f : surplus * align[main]);

    for (std::size_t i = 0; i < n; ++i) {
        RectTransform& kid = *kids[i];
        glm::vec2 size, at;
        // With inner length 300, spacing 10, sizes 50 and 100 and shares 1 and 3, the surplus is
        // 140 and the slots are 85 and 205.
        const float slot = preferred[i][main] + (flexTotal > 0.0f ? surplus * flexible[i][main] / flexTotal : 0.0f);
        size[main] = control[main] ? slot : preferred[i][main];
        // A child whose size is not controlled keeps it and is aligned inside its slot.
        at[main] = pen + (slot - size[main]) * align[main];
        pen += slot + spacing;

        // A controlled child that is flexible across the axis takes the whole inner room, even
        // when that is less than it prefers.
        size[cross] = control[cross] && flexible[i][cross] > 0.0f ? inner[cross] : preferred[i][cross];
        at[cross] = start[cross] + (inner[cross] - size[cross]) * align[cross];

        const glm::vec2 pivot = kid.Pivot();
        // Turns a top-left corner with y down into a pivot position with y up: a 100 by 40 child
        // at (10, 20) with a centred pivot lands at (60, -40).
        const glm::vec2 anchored{at.x + size.x * pivot.x, -at.y - size.y * (1.0f - pivot.y)};
        if (kid.AnchorMin() != glm::vec2(0.0f, 1.0f) || kid.AnchorMax() != glm::vec2(0.0f, 1.0f))
            kid.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        if (kid.SizeDelta() != size) kid.SetSizeDelta(size);
        if (kid.AnchoredPosition() != anchored) kid.SetAnchoredPosition(anchored);
    }
}

}  // namespace engine
