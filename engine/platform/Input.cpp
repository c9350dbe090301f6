/*
 * Answers input questions from the InputFrame of the current run. Nearly every method is a plain
 * read of that frame, so callers see the same answer until something changes it; SetTyping is the
 * one method here that writes to it.
 */
#include "engine/platform/Input.h"

#include <algorithm>

#include "engine/core/RunState.h"
#include "engine/platform/InputState.h"
#include "engine/render/Screen.h"

namespace engine {

InputFrame& CurrentInputFrame() { return RunLocal<InputFrame>(); }

namespace {
// A value out of range falls back to slot 0, because bitset::test would throw on it.
std::size_t Index(Key key) { return static_cast<std::size_t>(key) < KeyCount ? static_cast<std::size_t>(key) : 0; }
std::size_t Index(PadButton b) { return static_cast<std::size_t>(b) < PadButtonCount ? static_cast<std::size_t>(b) : 0; }
}  // namespace

glm::vec2 Input::PointerPosition() { return CurrentInputFrame().pointerPosition; }
glm::vec2 Input::PointerDelta() { return CurrentInputFrame().pointerDelta; }
bool Input::PointerDown() { return CurrentInputFrame().pointerDown; }
bool Input::PointerHeld() { return CurrentInputFrame().pointerHeld; }
bool Input::PointerUp() { return CurrentInputFrame().pointerUp; }
bool Input::KeyDown(Key key) { return CurrentInputFrame().keysDown.test(Index(key)); }
bool Input::KeyHeld(Key key) { return CurrentInputFrame().keysHeld.test(Index(key)); }
bool Input::KeyUp(Key key) { return CurrentInputFrame().keysUp.test(Index(key)); }
bool Input::PadDown(PadButton b) { return CurrentInputFrame().padDown.test(Index(b)); }
bool Input::PadHeld(PadButton b) { return CurrentInputFrame().padHeld.test(Index(b)); }
bool Input::PadUp(PadButton b) { return CurrentInputFrame().padUp.test(Index(b)); }
float Input::PadAxisValue(PadAxis a) {
    const auto i = static_cast<std::size_t>(a);
    // Array indexing has no check of its own, so an axis out of range, PadAxis::Count included,
    // reads as 0.
    return i < PadAxisCount ? CurrentInputFrame().padAxes[i] : 0.0f;
}
bool Input::HasFocus() { return CurrentInputFrame().focused; }
bool Input::FocusChanged() { return CurrentInputFrame().focusChanged; }
bool Input::PointerFromKeys() { return CurrentInputFrame().pointerFromKeys; }
// Owners are known by address alone and listed once, so repeated calls with the same value change
// nothing. An owner must call this with false before it goes away, or Typing stays true.
void Input::SetTyping(const void* owner, bool typing) {
    auto& owners = CurrentInputFrame().typists;
    const auto at = std::find(owners.begin(), owners.end(), owner);
    if (typing && at == owners.end()) owners.push_back(owner);
    if (!typing && at != owners.end()) owners.erase(at);
}
bool Input::Typing() { return !CurrentInputFrame().typists.empty(); }
float Input::ScrollDelta() { return CurrentInputFrame().scroll; }
// The reference points into the run's frame, whose text is cleared between frames; copy it to keep
// it longer.
const std::string& Input::TypedText() { return CurrentInputFrame().typed; }
// Read from Screen at the time of the call, not from the frame.
glm::vec2 Input::ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

}  // namespace engine
