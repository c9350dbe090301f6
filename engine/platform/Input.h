#pragma once
// This frame's input, fixed at the start of the frame (the runtime's input step): the primary
// pointer (mouse or first finger), the keyboard, the gamepads (every connected pad as one) and
// the window's focus. Positions are screen pixels with the origin at the BOTTOM left and y up,
// on the grid of Screen::Width() x Screen::Height() (an X mouse counts from the top: flip it).
// A press and release that arrive within one frame are seen on two frames (down, then up),
// so that nothing reading once per frame misses a quick tap.

#include <string>

#include <glm/glm.hpp>

#include "engine/platform/Key.h"
#include "engine/platform/Pad.h"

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
    /// True in the frame pad button `button` went down (on any pad).
    static bool PadDown(PadButton button);
    /// True while pad button `button` is down.
    static bool PadHeld(PadButton button);
    /// True in the frame pad button `button` went up.
    static bool PadUp(PadButton button);
    /// Where pad axis `axis` stands (0 with no pad).
    static float PadAxisValue(PadAxis axis);
    /// True while the window has the focus (always in a run without one, unless a script says otherwise).
    static bool HasFocus();
    /// True in the frame the focus was lost or regained.
    static bool FocusChanged();
    /// True while the pointer is held by the keys or a pad standing in for a finger (InputPump::SetStandInFinger).
    static bool PointerFromKeys();
    /// Marks `owner` (a text field, a console) as taking typed keys, or no longer. While any
    /// owner types, keys are text: game shortcuts and keys that stand in for a finger stay quiet.
    /// A new runtime's input pump starts with nobody typing.
    static void SetTyping(const void* owner, bool typing);
    /// True while some owner takes typed keys.
    static bool Typing();
    /// Wheel steps turned this frame.
    static float ScrollDelta();
    /// Text typed this frame (UTF-8).
    static const std::string& TypedText();
    /// The screen size in pixels (the same as Screen::Width(), Screen::Height()).
    static glm::vec2 ScreenSize();
};

}  // namespace engine
