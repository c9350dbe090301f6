/*
 * Turns SDL's event queue into the engine's InputEvent list, and keeps track of the window's size
 * and place along the way. Poll drains the queue, translating device codes with the free functions
 * and positions with FromWindow or FromTouch, so that events leave here in play-area pixels with y
 * upwards. Window events also update the Screen size and the remembered windowed rectangle, which
 * Place hands out for saving. Losing the focus or a pad produces release events from the current
 * input frame, so nothing stays held.
 */
#include "engine/platform/detail/SdlInput.h"

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/GameControllers.h"
#include "engine/platform/InputState.h"
#include "engine/render/Screen.h"

namespace engine {

// Scancodes name physical key positions, not the letters of the user's layout. The three ranges
// work by offset, so Key must list A to Z, Digit1 to Digit9 and F1 to F12 in unbroken runs:
// SDL_SCANCODE_C is two past A and gives Key::A + 2. Zero is handled in the switch because SDL
// places it after 9, not before 1.
Key KeyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        // Both Enter keys become one Key, so the game cannot tell them apart.
        case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_GRAVE: return Key::Backquote;
        case SDL_SCANCODE_MINUS: return Key::Minus;
        case SDL_SCANCODE_EQUALS: return Key::Equals;
        case SDL_SCANCODE_PERIOD: return Key::Period;
        case SDL_SCANCODE_COMMA: return Key::Comma;
        case SDL_SCANCODE_SLASH: return Key::Slash;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_PAGEUP: return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_INSERT: return Key::Insert;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

// SDL's A, B, X and Y stand for positions on an Xbox-style layout, hence A is South. Buttons the
// engine has no name for, such as paddles, give None, and Poll drops them.
PadButton PadButtonFromSdl(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE: return PadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DPadRight;
        default: return PadButton::None;
    }
}

// Count stands for an unknown axis, as PadAxis has no None value; callers must test for it before
// using the result as an index.
PadAxis PadAxisFromSdl(int axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::RightTrigger;
        default: return PadAxis::Count;
    }
}

// SDL's range is lopsided, -32768 to 32767, so the low end divides to slightly below -1 and needs
// the clamp. A stick pushed fully up reports -32768, which clamps to -1 and is returned as 1.
float PadAxisValueFromSdl(int axis, int value) {
    const float v = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
    // SDL's sticks count y downwards; the engine's screen and sticks count it upwards.
    if (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) return -v;
    return v;
}

// The window may be null; the methods that use it check first. Its current rectangle becomes the
// first remembered place.
SdlInput::SdlInput(SDL_Window* w, bool real) : window(w), realPads(real) {
    if (window) {
        SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
        SDL_GetWindowSize(window, &windowed.width, &windowed.height);
        windowed.fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    }
    // Pads already plugged in arrive as "added" events on the first poll.
}

// Replaces the rectangle that Place reports. The flag is cleared because Place reads the real
// full-screen state from the window each time.
void SdlInput::RememberWindowed(const WindowPlace& place) {
    windowed = place;
    windowed.fullscreen = false;
}

glm::vec2 SdlInput::FromWindow(float x, float y) const {
    // Window coordinates run down from the top in window points; the framebuffer's pixels may
    // be denser (high-DPI), and the play area's run up from its own bottom-left corner.
    int ww = 1, wh = 1;
    // The starting size of 1 by 1 stands when there is no window, and the checks below keep a zero
    // size from dividing. With a window of 720 by 1280 points, a framebuffer of 1440 by 2560 and
    // no offset, the point (100, 200) becomes (200, 2160).
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    const float sx = static_cast<float>(Screen::WindowWidth()) / static_cast<float>(ww > 0 ? ww : 1);
    const float sy = static_cast<float>(Screen::WindowHeight()) / static_cast<float>(wh > 0 ? wh : 1);
    return {x * sx - static_cast<float>(Screen::OffsetX()),
            static_cast<float>(Screen::WindowHeight()) - y * sy - static_cast<float>(Screen::OffsetY())};
}

// SDL gives touches as fractions of the window, 0 to 1 from the top left, so the window's size in
// points is not needed. On a framebuffer 2560 high, y = 0.25 becomes 1920 before the offset is
// taken off.
glm::vec2 SdlInput::FromTouch(float x, float y) const {
    return {x * static_cast<float>(Screen::WindowWidth()) - static_cast<float>(Screen::OffsetX()),
            (1.0f - y) * static_cast<float>(Screen::WindowHeight()) - static_cast<float>(Screen::OffsetY())};
}

// Prefers the drawable size, which is in pixels, and falls back to window points when that is
// empty. A size of zero is not passed on, so Screen keeps its last usable one.
void SdlInput::UpdateScreenSize() const {
    if (!window) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && h > 0) Screen::SetWindowSize(w, h);
}

void SdlInput::ToggleFullscreen() {
    if (!window) return;
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    // Desktop full screen keeps the display's own mode and stretches the window over it, so the
    // drawable size usually changes.
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("cannot switch full screen: ") + SDL_GetError());
    // Refreshes at once, so positions converted before the resize event arrives already use the
    // new size.
    UpdateScreenSize();
}

// The rectangle is the last one remembered while windowed, even if the window is full screen now;
// only the flag is live. This lets a later run leave full screen at the former size.
WindowPlace SdlInput::Place() const {
    WindowPlace place = windowed;
    place.fullscreen = window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    return place;
}

void SdlInput::OpenController(int deviceIndex) {
    // Without real pads only virtual ones are opened, so hardware that happens to be plugged in
    // cannot disturb the run. Poll ignores events from controllers that were not opened.
    if (!realPads && !SDL_JoystickIsVirtual(deviceIndex)) return;
    controllers::Open(deviceIndex);
}

// Queues a release for each held button and a return to 0 for each axis that is off centre, as
// recorded in the current input frame. Button 0 is None and is skipped; axis 0 is LeftX and is
// not.
void SdlInput::ReleasePads(std::vector<InputEvent>& out) {
    for (std::size_t b = 1; b < PadButtonCount; ++b)
        if (CurrentInputFrame().padHeld.test(b)) out.push_back(InputEvent::PadRelease(static_cast<PadButton>(b)));
    for (std::size_t a = 0; a < PadAxisCount; ++a)
        if (CurrentInputFrame().padAxes[a] != 0.0f) out.push_back(InputEvent::PadAxisTo(static_cast<PadAxis>(a), 0.0f));
}

void SdlInput::WindowEvent(const SDL_WindowEvent& e, std::vector<InputEvent>& out) {
    const bool full = window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            UpdateScreenSize();
            // SDL sends SIZE_CHANGED for any change of size, but RESIZED only when it came from
            // outside, such as the user dragging an edge. Only the latter is remembered, and not
            // in full screen, where it would overwrite the windowed size.
            if (window && !full && e.event == SDL_WINDOWEVENT_RESIZED) SDL_GetWindowSize(window, &windowed.width, &windowed.height);
            break;
        case SDL_WINDOWEVENT_MOVED:
            // In full screen the position is that of the display, not one to come back to.
            if (!full) {
                windowed.x = e.data1;
                windowed.y = e.data2;
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys and buttons released while another window has the focus never arrive: let them go now.
            for (std::size_t k = 1; k < KeyCount; ++k)
                if (CurrentInputFrame().keysHeld.test(k)) out.push_back(InputEvent::KeyRelease(static_cast<Key>(k)));
            // The releases go in ahead of the focus change, so whoever handles the events in order
            // sees everything let go first.
            ReleasePads(out);
            out.push_back(InputEvent::FocusChange(false));
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(InputEvent::FocusChange(true)); break;
        default: break;
    }
}

// Appends to `out` without clearing it, in the order SDL delivered the events. SDL expects this on
// the thread that set up video.
void SdlInput::Poll(std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // Does not end the loop; events queued behind the quit are still translated.
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT: WindowEvent(e.window, out); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches also arrive as mouse events; the finger events below already cover them.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                out.push_back(e.type == SDL_MOUSEBUTTONDOWN
                                  ? InputEvent::PointerDownAt(FromWindow(float(e.button.x), float(e.button.y)))
                                  : InputEvent::PointerUpAt(FromWindow(float(e.button.x), float(e.button.y))));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                out.push_back(InputEvent::PointerMoveTo(FromWindow(float(e.motion.x), float(e.motion.y))));
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                out.push_back(InputEvent::ScrollBy(e.wheel.preciseY));
                break;
            case SDL_FINGERDOWN:
                if (fingerDown) break;  // only the first finger is the pointer
                fingerDown = true;
                // Later fingers are ignored until this one lifts, and its id is how the motion and
                // up events are matched.
                finger = e.tfinger.fingerId;
                out.push_back(InputEvent::PointerDownAt(FromTouch(e.tfinger.x, e.tfinger.y)));
                break;
            case SDL_FINGERMOTION:
                if (fingerDown && e.tfinger.fingerId == finger)
                    out.push_back(InputEvent::PointerMoveTo(FromTouch(e.tfinger.x, e.tfinger.y)));
                break;
            case SDL_FINGERUP:
                // If a second finger is still on the screen when the first lifts, the pointer goes
                // up all the same; the second has to touch again to become the pointer.
                if (!fingerDown || e.tfinger.fingerId != finger) break;
                fingerDown = false;
                out.push_back(InputEvent::PointerUpAt(FromTouch(e.tfinger.x, e.tfinger.y)));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Holding a key down gives one press, not a stream of them.
                if (e.key.repeat) break;
                // Full screen belongs to the window, not to the game: the keys stop here.
                const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
                const SDL_Scancode code = e.key.keysym.scancode;
                if (code == SDL_SCANCODE_F11 || (alt && (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER))) {
                    // Switches on the press only, so one stroke does not toggle twice; the
                    // matching key-up is kept from the game as well.
                    if (e.type == SDL_KEYDOWN) ToggleFullscreen();
                    break;
                }
                const Key key = KeyFromScancode(e.key.keysym.scancode);
                if (key == Key::None) break;
                out.push_back(e.type == SDL_KEYDOWN ? InputEvent::KeyPress(key) : InputEvent::KeyRelease(key));
                break;
            }
            // Typed characters travel apart from key presses, since text depends on the layout and
            // on modifiers while scancodes do not.
            case SDL_TEXTINPUT: out.push_back(InputEvent::Typed(e.text.text)); break;
            // In this event alone `which` is a device index, as OpenController expects; in the
            // other controller events below it is the instance id.
            case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (controllers::Close(e.cdevice.which)) ReleasePads(out);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                if (!controllers::IsOpen(e.cbutton.which)) break;
                const PadButton button = PadButtonFromSdl(e.cbutton.button);
                if (button == PadButton::None) break;
                out.push_back(e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::PadPress(button) : InputEvent::PadRelease(button));
                break;
            }
            case SDL_CONTROLLERAXISMOTION: {
                if (!controllers::IsOpen(e.caxis.which)) break;
                const PadAxis axis = PadAxisFromSdl(e.caxis.axis);
                // An unknown axis must stop here, because axis values index padAxes and Count is
                // one past its last entry.
                if (axis != PadAxis::Count) out.push_back(InputEvent::PadAxisTo(axis, PadAxisValueFromSdl(e.caxis.axis, e.caxis.value)));
                break;
            }
            default: break;
        }
    }
}

}  // namespace engine
