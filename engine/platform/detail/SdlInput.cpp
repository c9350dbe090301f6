/*
 * Drains SDL's event queue and appends engine input events in the order SDL reported them. Mouse
 * positions in window points and touch positions as fractions are both converted to screen pixels
 * with the origin at the bottom left, using the size kept in Screen. The finger fields remember
 * between polls which touch acts as the pointer. Window, quit and controller events are acted on
 * at once and add no pointer events.
 */
#include "engine/platform/detail/SdlInput.h"

#include "engine/core/Application.h"
#include "engine/platform/GameControllers.h"
#include "engine/platform/InputState.h"
#include "engine/render/Screen.h"

namespace engine {

// The range cases rely on both enums listing these keys without gaps: SDL_SCANCODE_C is two past
// A, and so is Key::C. A key inserted inside such a run of Key would break the mapping.
Key KeyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // Zero is left to the switch because SDL places it after 9, while Key has Digit0 before
    // Digit1.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        // Both Enter keys map to one Key and so share one held state.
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

glm::vec2 SdlInput::FromWindow(float x, float y) const {
    // Window coordinates run down from the top in window points; the screen's pixels may be
    // denser (high-DPI), and run up from the bottom.
    int ww = 1, wh = 1;
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    // For an 800x600 window on a 1600x1200 screen both factors are 2, and a click at (100, 50)
    // becomes (200, 1100). A window size of zero counts as 1 to avoid dividing by zero.
    const float sx = static_cast<float>(Screen::Width()) / static_cast<float>(ww > 0 ? ww : 1);
    const float sy = static_cast<float>(Screen::Height()) / static_cast<float>(wh > 0 ? wh : 1);
    return {x * sx, static_cast<float>(Screen::Height()) - y * sy};
}

glm::vec2 SdlInput::FromTouch(float x, float y) const {
    // SDL gives touches as fractions from 0 to 1, with y running down, so no window size is
    // needed: (0.25, 0.1) on a 1000x2000 screen becomes (250, 1800).
    return {x * static_cast<float>(Screen::Width()), (1.0f - y) * static_cast<float>(Screen::Height())};
}

void SdlInput::UpdateScreenSize() const {
    if (!window) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    // Falls back to the size in window points when the drawable size is not usable. If that is not
    // positive either, Screen keeps its previous size.
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && h > 0) Screen::SetSize(w, h);
}

void SdlInput::Poll(std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // The loop goes on after a quit request, so events behind it are still handled in this
            // poll.
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT:
                // The size is updated while draining, so clicks later in the same poll are already
                // converted with the new one. For the focus case, a release too many does no harm,
                // since InputPump skips a KeyUp for a key that is not held.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                    UpdateScreenSize();
                // Keys released while another window has the focus never arrive: let them go now.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    for (std::size_t k = 1; k < KeyCount; ++k)
                        if (CurrentInputFrame().keysHeld.test(k)) out.push_back(InputEvent::KeyRelease(static_cast<Key>(k)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches also arrive as mouse events; the finger events below already cover them.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                out.push_back(e.type == SDL_MOUSEBUTTONDOWN
                                  ? InputEvent::PointerDownAt(FromWindow(float(e.button.x), float(e.button.y)))
                                  : InputEvent::PointerUpAt(FromWindow(float(e.button.x), float(e.button.y))));
                break;
            case SDL_MOUSEMOTION:
                // Without this check a finger would move the pointer twice, once as a mouse and
                // once as a touch.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                out.push_back(InputEvent::PointerMoveTo(FromWindow(float(e.motion.x), float(e.motion.y))));
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // preciseY keeps the fractions that smooth wheels and trackpads report; InputPump
                // adds up the steps of one frame.
                out.push_back(InputEvent::ScrollBy(e.wheel.preciseY));
                break;
            case SDL_FINGERDOWN:
                if (fingerDown) break;  // only the first finger is the pointer
                fingerDown = true;
                // The id ties later motion and release to this finger. When it lifts, a second
                // finger still on the screen does not take over; the next finger to touch down
                // does.
                finger = e.tfinger.fingerId;
                out.push_back(InputEvent::PointerDownAt(FromTouch(e.tfinger.x, e.tfinger.y)));
                break;
            case SDL_FINGERMOTION:
                if (fingerDown && e.tfinger.fingerId == finger)
                    out.push_back(InputEvent::PointerMoveTo(FromTouch(e.tfinger.x, e.tfinger.y)));
                break;
            case SDL_FINGERUP:
                // Another finger lifting must not release the pointer while the first one is still
                // down.
                if (!fingerDown || e.tfinger.fingerId != finger) break;
                fingerDown = false;
                out.push_back(InputEvent::PointerUpAt(FromTouch(e.tfinger.x, e.tfinger.y)));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // SDL repeats key-down events while a key is held; only the first one is a press.
                if (e.key.repeat) break;
                // The scancode names the physical position, so Key::A is the same place on the
                // keyboard in any layout. Characters that follow the layout come through
                // SDL_TEXTINPUT instead.
                const Key key = KeyFromScancode(e.key.keysym.scancode);
                if (key == Key::None) break;
                out.push_back(e.type == SDL_KEYDOWN ? InputEvent::KeyPress(key) : InputEvent::KeyRelease(key));
                break;
            }
            case SDL_TEXTINPUT: out.push_back(InputEvent::Typed(e.text.text)); break;
            // In SDL 2, which is a device index when a controller is added but an instance id when
            // it is removed, so the two values cannot be compared with each other.
            case SDL_CONTROLLERDEVICEADDED: controllers::Open(e.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED: controllers::Close(e.cdevice.which); break;
            default: break;
        }
    }
}

}  // namespace engine
