#pragma once
// The transform of a UI element: a rectangle placed relative to its parent's rectangle.
//
// Anchors (0..1 of the parent's rectangle) mark where the element hangs; with both anchors
// equal the element has a fixed size (sizeDelta), with them apart it stretches with the parent
// (sizeDelta is then what it adds to the anchored span). The pivot (0..1 of the element's own
// rectangle) is the point that sits at the anchors plus anchoredPosition, and the point that
// scale and rotation (the Transform's own local scale and rotation) turn around.
//
// World space of UI is screen pixels, origin at the bottom-left, y up: a root canvas places
// itself so. Local units are canvas units (reference pixels). The base Transform's local
// position follows the anchors; moving it directly (a tween, SetPosition) is taken over into
// anchoredPosition by the next layout pass or setter.

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform : public Transform {
public:
    RectTransform() = default;
    /// Copies the layout settings; the copy places itself from them on its first layout.
    RectTransform(const RectTransform& other);

    /// Creates an active UI object (with a RectTransform) under `parent`.
    static RectTransform* Create(std::string name, Transform* parent);

    /// Lower-left anchor, 0..1 of the parent's rectangle.
    glm::vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(glm::vec2 value);
    /// Upper-right anchor, 0..1 of the parent's rectangle.
    glm::vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(glm::vec2 value);
    /// Sets both anchors.
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    /// The turning point, 0..1 of the element's own rectangle.
    glm::vec2 Pivot() const { return pivot; }
    void SetPivot(glm::vec2 value);
    /// Offset of the pivot from the anchor point, in canvas units.
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 value);
    /// Size added to the span between the anchors (the size itself when the anchors meet).
    glm::vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(glm::vec2 value);

    /// Sets sizeDelta so that the rectangle has `size` under the current anchors.
    void SetSize(glm::vec2 size);
    /// Stretches over the whole parent (anchors 0..1, no offset, no extra size).
    void FillParent();

    /// The rectangle in the element's own local space (the pivot at the origin).
    UiRect Rect() const;
    /// The rectangle this element would have under a parent rectangle `parentRect`.
    UiRect RectWithin(const UiRect& parentRect) const;
    /// Width and height of Rect().
    glm::vec2 Size() const { return Rect().size; }
    /// The four corners in world space (screen pixels): bottom-left, top-left, top-right,
    /// bottom-right. Valid after the canvas's layout pass (run before input and drawing).
    std::array<glm::vec3, 4> WorldCorners() const;
    /// A world (screen pixel) point in the element's local space.
    glm::vec2 WorldToLocalPoint(glm::vec2 world) const;
    /// True when the screen point falls inside the rectangle (scale and rotation included).
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;
    /// The parent as a RectTransform, or nullptr.
    RectTransform* ParentRect() const;

    /// Brings the base Transform in line with the anchors, given the parent's rectangle (in the
    /// parent's local space). The layout pass calls this top-down.
    void ApplyLayout(const UiRect& parentRect);

private:
    UiRect ParentRectValue() const;
    glm::vec2 AnchorReference(const UiRect& parentRect) const;
    void AdoptExternalMove();

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
    glm::vec2 appliedLocal{0.0f};  // the local position this class wrote last
    bool applied = false;
};

}  // namespace engine
