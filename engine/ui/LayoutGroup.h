#pragma once
// Places the active children of its element in a row (horizontal) or a column (vertical),
// left to right or top to bottom: padding inside the element's edges, spacing between children,
// the whole block aligned by childAlignment. With "control child size" on an axis the group also
// sizes the children there (to their preferred size, growing into spare room when forced to
// expand); off, children keep their own size. Children are re-anchored to the top-left corner.
//
// The canvas runs every group during its layout pass, top-down, before input and drawing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/text/Alignment.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

/// Insets from the edges of a rectangle, in canvas units.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public Component {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other) = default;

    /// Space kept free inside the element's edges.
    engine::Padding Padding() const { return padding; }
    void SetPadding(const engine::Padding& value) { padding = value; }
    /// Gap between neighbouring children.
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }
    /// Where the block of children sits when it does not fill the element.
    engine::Alignment ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(engine::Alignment value) { childAlignment = value; }
    /// Sizes the children's widths.
    bool ControlChildWidth() const { return controlChildWidth; }
    void SetControlChildWidth(bool value) { controlChildWidth = value; }
    /// Sizes the children's heights.
    bool ControlChildHeight() const { return controlChildHeight; }
    void SetControlChildHeight(bool value) { controlChildHeight = value; }
    /// Children share spare width as if each were flexible.
    bool ChildForceExpandWidth() const { return forceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { forceExpandWidth = value; }
    /// Children share spare height as if each were flexible.
    bool ChildForceExpandHeight() const { return forceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { forceExpandHeight = value; }

    /// True for a column, false for a row.
    virtual bool IsVertical() const = 0;

    /// Places the children of `self`, whose rectangle (in its own local space) is `rect`.
    void Arrange(RectTransform& self, const UiRect& rect);
    /// The size the children need, padding included.
    glm::vec2 ContentSize();
    /// The children the group places, in order.
    std::vector<RectTransform*> LaidOutChildren() const;

    /// Preferred size of any element as a layout group reads it: a LayoutElement's settings,
    /// else a layout group's content size, else the largest preference of its graphics.
    static glm::vec2 PreferredSizeOf(RectTransform& element);
    /// Flexible share of an element (from its LayoutElement).
    static glm::vec2 FlexibleSizeOf(const RectTransform& element);

private:
    float ChildSizeOnAxis(RectTransform& child, int axis) const;

    engine::Padding padding;
    float spacing = 0.0f;
    engine::Alignment childAlignment = engine::Alignment::UpperLeft;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool forceExpandWidth = true;
    bool forceExpandHeight = true;
};

}  // namespace engine
