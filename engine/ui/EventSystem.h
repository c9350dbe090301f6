#pragma once
// Pointer input for the UI of one runtime: ray casts every UI element at a point and sends
// pointer down, up and click to the components that handle them (PointerEvents.h).
//
// The event system does not read any device itself. Whoever owns input calls ProcessPointer
// once per frame, during the input step, with the primary pointer's state for that frame.
// Positions are screen pixels with the origin at the bottom-left and y up (flip y of window
// coordinates, which run downwards), on the same pixel grid as Screen::Width()/Height().

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

/// One element under a point. Valid until objects are next created or destroyed.
struct UiRaycastHit {
    Graphic* graphic = nullptr;        // the element hit
    GameObject* gameObject = nullptr;  // its object
};

class EventSystem : public Subsystem {
public:
    /// The event system of the current runtime, made on first use.
    static EventSystem& Current();

    /// Every element under `screenPoint`, topmost first (the reverse of draw order): active,
    /// enabled graphics with raycastTarget on, not under a canvas group that lets rays through.
    /// Lays the canvases out first.
    std::vector<UiRaycastHit> RaycastAll(glm::vec2 screenPoint);
    /// RaycastAll into a list the event system keeps, so that a frame allocates nothing once it
    /// has grown; valid until the next call.
    const std::vector<UiRaycastHit>& RaycastAllKept(glm::vec2 screenPoint);

    /// Feeds one frame of the primary pointer: where it is, whether it went down this frame,
    /// is held, went up this frame. A press that ends without an up (the pointer is neither
    /// held nor released) is released without a click.
    void ProcessPointer(glm::vec2 screenPosition, bool wentDown, bool held, bool wentUp);

    /// True when an element was under the pointer at the last ProcessPointer.
    bool IsPointerOverUI() const { return overUi; }
    /// True when an element is under `screenPoint` now.
    bool IsPointerOverUI(glm::vec2 screenPoint);
    /// The pointer position of the last ProcessPointer.
    glm::vec2 PointerPosition() const { return position; }
    /// The object that took the current press, or nullptr.
    GameObject* PressedObject() const { return pressed.Get(); }

    /// Lays every canvas out for the frame about to be drawn, drawn or not: a run without
    /// rendering ends each frame with the same layout as one that draws.
    void PrepareRender() override;

private:
    void Release(GameObject* topmost, bool allowClick);
    // RaycastAll into `out` (cleared first).
    void CollectHits(glm::vec2 screenPoint, std::vector<UiRaycastHit>& out);

    // Kept from frame to frame, so that feeding the pointer allocates nothing.
    std::vector<Canvas*> roots;
    std::vector<UiRaycastHit> hits;
    std::vector<UiRaycastHit> keptHits;  // RaycastAllKept's

    Ref<GameObject> pressed;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    bool pressActive = false;
    bool overUi = false;
};

}  // namespace engine
