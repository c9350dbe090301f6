#pragma once
// One input happening: the primary pointer going down, moving or going up, a key changing,
// a gamepad button changing or a stick moving, the scroll wheel turning, text being typed, the
// window losing or regaining the focus. Devices and scripts both produce these.

#include <string>

#include <glm/glm.hpp>

#include "engine/platform/Key.h"
#include "engine/platform/Pad.h"

namespace engine {

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Scroll, Text, PadDown, PadUp, PadMove, Focus };

    Kind kind = Kind::PointerMove;
    glm::vec2 position{0.0f};  // pointer events: screen pixels, origin bottom-left, y up
    Key key = Key::None;       // key events
    float scroll = 0.0f;       // wheel steps, positive away from the user
    std::string text;          // typed text (UTF-8)
    PadButton button = PadButton::None;  // pad button events
    PadAxis axis = PadAxis::LeftX;       // pad axis events
    float value = 0.0f;        // pad axis events: the axis's new value; focus events: 1 gained, 0 lost

    /// The pointer goes down at `at`.
    static InputEvent PointerDownAt(glm::vec2 at) { return {Kind::PointerDown, at, Key::None, 0.0f, {}}; }
    /// The pointer moves to `at`.
    static InputEvent PointerMoveTo(glm::vec2 at) { return {Kind::PointerMove, at, Key::None, 0.0f, {}}; }
    /// The pointer goes up at `at`.
    static InputEvent PointerUpAt(glm::vec2 at) { return {Kind::PointerUp, at, Key::None, 0.0f, {}}; }
    /// `k` is pressed.
    static InputEvent KeyPress(Key k) { return {Kind::KeyDown, {}, k, 0.0f, {}}; }
    /// `k` is released.
    static InputEvent KeyRelease(Key k) { return {Kind::KeyUp, {}, k, 0.0f, {}}; }
    /// The wheel turns `steps`.
    static InputEvent ScrollBy(float steps) { return {Kind::Scroll, {}, Key::None, steps, {}}; }
    /// `typed` is typed.
    static InputEvent Typed(std::string typed) { return {Kind::Text, {}, Key::None, 0.0f, std::move(typed)}; }
    /// Pad button `b` is pressed.
    static InputEvent PadPress(PadButton b) { return {Kind::PadDown, {}, Key::None, 0.0f, {}, b}; }
    /// Pad button `b` is released.
    static InputEvent PadRelease(PadButton b) { return {Kind::PadUp, {}, Key::None, 0.0f, {}, b}; }
    /// Pad axis `a` moves to `v`.
    static InputEvent PadAxisTo(PadAxis a, float v) { return {Kind::PadMove, {}, Key::None, 0.0f, {}, PadButton::None, a, v}; }
    /// The window gains (true) or loses (false) the focus.
    static InputEvent FocusChange(bool gained) {
        return {Kind::Focus, {}, Key::None, 0.0f, {}, PadButton::None, PadAxis::LeftX, gained ? 1.0f : 0.0f};
    }
};

}  // namespace engine
