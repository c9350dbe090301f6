#pragma once
// The root of a UI tree. A canvas on a root object scales its tree from the reference
// resolution to the screen and places it in screen pixels; every enabled root canvas is drawn
// over the 3D frame (lower sort order first), its elements in hierarchy order, a later sibling
// over an earlier one. A canvas below another canvas is an ordinary part of the outer tree.
//
// Scale: 2 ^ lerp(log2(screen.x / reference.x), log2(screen.y / reference.y), match), so
// match 0 keeps the reference width across the screen, 1 keeps the height.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
public:
    Canvas() = default;
    Canvas(const Canvas& other) = default;
    ~Canvas() override;

    /// Creates a root object with a RectTransform and a Canvas.
    static Canvas* Create(std::string name);
    /// Enabled root canvases of the running scenes, in draw order (sort order, then enable order).
    static std::vector<Canvas*> RootCanvases();
    /// The same into `out` (cleared first), which keeps its memory from call to call.
    static void CollectRootCanvases(std::vector<Canvas*>& out);

    /// The design size the layout is made for, in canvas units.
    glm::vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(glm::vec2 value) { referenceResolution = value; }
    /// 0 matches the screen width, 1 the height, between blends the two (log scale).
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { matchWidthOrHeight = value; }
    /// Root canvases draw in ascending sort order.
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { sortOrder = value; }

    /// Screen pixels per canvas unit for the current screen size.
    float ScaleFactor() const;
    /// The canvas's size in canvas units (the screen divided by ScaleFactor()).
    glm::vec2 Size() const;
    /// Screen pixels (origin bottom-left, y up) to canvas units from the canvas's bottom-left.
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const;
    /// True when no canvas sits above this one.
    bool IsRoot() const;
    /// The canvas's RectTransform, or nullptr when its object has a plain Transform.
    RectTransform* GetRectTransform() const;

    /// Places the root to fill the screen, then brings every element's transform in line with
    /// its anchors and runs the layout groups, top-down. Runs before input and before drawing.
    void UpdateLayout();

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 referenceResolution{720.0f, 1280.0f};
    float matchWidthOrHeight = 0.0f;
    int sortOrder = 0;
    std::uint64_t enableSequence = 0;
};

}  // namespace engine
