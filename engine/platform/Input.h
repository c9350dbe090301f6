#pragma once
// This frame's input, fixed at the start of the frame (the runtime's input step): the primary
// pointer (mouse or first finger) and the keyboard. Positions are screen pixels with the
// origin at the bottom left and y up, on the grid of Screen::Width() x Screen::Height().
// A press and release that arrive within one frame are seen on two frames (down, then up),
// so that nothing reading once per frame misses a quick tap.

#include <string>

#include <glm/glm.hpp>

#include "engine/platform/Key.h"

namespace engine {

class Input {
public:
    /// Where the pointer is (where it was last seen when it is not down).
    static glm::vec2 PointerPosition();
    /// How far the pointer moved since the last frame.
    static glm::vec2 PointerDelta();
    /// True in the frame the pointer went down.
    static bool PointerDown();
    /// True while the pointer is down (the frame it went down included).
    static bool PointerHeld();
    /// True in the frame the pointer went up.
    static bool PointerUp();
    /// True in the frame `key` went down.
    static bool KeyDown(Key key);
    /// True while `key` is down.
    static bool KeyHeld(Key key);
    /// True in the frame `key` went up.
    static bool KeyUp(Key key);
    /// Wheel steps turned this frame.
    static float ScrollDelta();
    /// Text typed this frame (UTF-8).
    static const std::string& TypedText();
    /// The screen size in pixels (the same as Screen::Width(), Screen::Height()).
    static glm::vec2 ScreenSize();
};

}  // namespace engine
