#include "engine/platform/Input.h"

#include "engine/core/RunState.h"
#include "engine/platform/InputState.h"
#include "engine/render/Screen.h"

namespace engine {

InputFrame& CurrentInputFrame() { return RunLocal<InputFrame>(); }

namespace {
std::size_t Index(Key key) { return static_cast<std::size_t>(key) < KeyCount ? static_cast<std::size_t>(key) : 0; }
}  // namespace

glm::vec2 Input::PointerPosition() { return CurrentInputFrame().pointerPosition; }
glm::vec2 Input::PointerDelta() { return CurrentInputFrame().pointerDelta; }
bool Input::PointerDown() { return CurrentInputFrame().pointerDown; }
bool Input::PointerHeld() { return CurrentInputFrame().pointerHeld; }
bool Input::PointerUp() { return CurrentInputFrame().pointerUp; }
bool Input::KeyDown(Key key) { return CurrentInputFrame().keysDown.test(Index(key)); }
bool Input::KeyHeld(Key key) { return CurrentInputFrame().keysHeld.test(Index(key)); }
bool Input::KeyUp(Key key) { return CurrentInputFrame().keysUp.test(Index(key)); }
float Input::ScrollDelta() { return CurrentInputFrame().scroll; }
const std::string& Input::TypedText() { return CurrentInputFrame().typed; }
glm::vec2 Input::ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

}  // namespace engine
