#pragma once
// Turns SDL's events into the engine's: the primary pointer from the mouse's left button or
// the first finger down, keys by physical position, typed text, the wheel, game controller
// buttons and sticks, the window's focus; window resizes, full screen (F11, Alt+Enter), quit
// requests and controller hot-plugging are handled on the way.

#include <vector>

#include <SDL2/SDL.h>

#include "engine/platform/InputEvent.h"
#include "engine/platform/WindowPlace.h"

namespace engine {

class SdlInput {
public:
    /// Reads events for `window` (nullptr: no window, only quit and controllers). Controllers
    /// that are real devices are opened only when `realPads` is set (a headless run takes
    /// virtual ones alone, so that a pad on the machine cannot change a scripted run).
    SdlInput(SDL_Window* window, bool realPads);

    /// Handles every pending SDL event and appends the input among them to `out`.
    void Poll(std::vector<InputEvent>& out);
    /// Reads the window's drawable size into Screen.
    void UpdateScreenSize() const;
    /// Switches between full screen (on the desktop's resolution) and the window.
    void ToggleFullscreen();
    /// The place and size the window takes when it leaves full screen (for a window that opens
    /// full screen, whose own size is then the display's).
    void RememberWindowed(const WindowPlace& place);
    /// Where the window is: its last place and size as a window, and whether it is full screen.
    WindowPlace Place() const;

private:
    glm::vec2 FromWindow(float x, float y) const;
    glm::vec2 FromTouch(float x, float y) const;
    void OpenController(int deviceIndex);
    void WindowEvent(const SDL_WindowEvent& e, std::vector<InputEvent>& out);
    // Lets go of every pad button and centres every axis (a pad went away).
    static void ReleasePads(std::vector<InputEvent>& out);

    SDL_Window* window;
    bool realPads;
    WindowPlace windowed;  // the last place and size while not full screen
    SDL_FingerID finger = 0;
    bool fingerDown = false;
};

/// The engine key of an SDL scancode (Key::None for keys the engine does not name).
Key KeyFromScancode(SDL_Scancode code);
/// The engine button of an SDL game controller button (PadButton::None for others).
PadButton PadButtonFromSdl(int button);
/// The engine axis of an SDL game controller axis (PadAxis::Count for others), and the
/// engine's value of SDL's reading (sticks -1..1 with y up, triggers 0..1).
PadAxis PadAxisFromSdl(int axis);
float PadAxisValueFromSdl(int axis, int value);

}  // namespace engine
