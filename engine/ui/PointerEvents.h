#pragma once
// Pointer notifications the event system sends to UI components. A component takes one by
// also deriving from the matching interface:
//
//   class InputSurface : public engine::Component, public engine::IPointerDownHandler {
//       void OnPointerDown(const engine::PointerEventData& e) override { ... }
//   };
//
// Down goes to the topmost element under the pointer, or to the nearest object above it that
// has a down handler; up goes to the object that took the down, wherever the pointer is by
// then; click follows up when the pointer is released over the same object that was pressed.

#include <glm/vec2.hpp>

namespace engine {

class GameObject;

/// What a pointer notification carries. Objects are valid during the call only.
struct PointerEventData {
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left, y up
    glm::vec2 pressPosition{0.0f};  // where the press began
    GameObject* pressed = nullptr;  // the object that took the press (null before it is known)
    GameObject* hit = nullptr;      // the topmost element under the pointer, if any
};

/// Receives the pointer going down on its element.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    /// The pointer went down over this element.
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

/// Receives the release of a press that began on its element.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// The pointer that pressed this element went up (anywhere).
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

/// Receives a press and release on its element.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// The pointer went down and up over this element.
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

}  // namespace engine
