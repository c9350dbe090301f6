#pragma once
// Turns SDL's events into the engine's: the primary pointer from the mouse's left button or
// the first finger down, keys by physical position, typed text, the wheel; window resizes,
// quit requests and controller hot-plugging are handled on the way.

#include <vector>

#include <SDL2/SDL.h>

#include "engine/platform/InputEvent.h"

namespace engine {

class SdlInput {
public:
    /// Reads events for `window` (nullptr: no window, only quit and controllers).
    explicit SdlInput(SDL_Window* window) : window(window) {}

    /// Handles every pending SDL event and appends the input among them to `out`.
    void Poll(std::vector<InputEvent>& out);
    /// Reads the window's drawable size into Screen.
    void UpdateScreenSize() const;

private:
    glm::vec2 FromWindow(float x, float y) const;
    glm::vec2 FromTouch(float x, float y) const;

    SDL_Window* window;
    SDL_FingerID finger = 0;
    bool fingerDown = false;
};

/// The engine key of an SDL scancode (Key::None for keys the engine does not name).
Key KeyFromScancode(SDL_Scancode code);

}  // namespace engine
