#pragma once
// Settings the game asks of the platform: target frame rate, quit, and the pause a window takes
// when it loses the focus. They belong to the run: a new run in the same process has no quit
// request and no target, is not paused and does not pause on a focus loss until told to.

#include "engine/core/Event.h"

namespace engine {

class Application {
public:
    /// Frames per second the window loop aims for (vsync permitting); headless runs ignore it.
    static void SetTargetFrameRate(int fps);
    static int TargetFrameRate();
    /// Asks the program to end after the current frame.
    static void Quit();
    static bool QuitRequested();
    /// While paused, frames run only their input step and drawing: no clock moves, no physics,
    /// no component or routine runs. Raises PauseChanged when the state changes (sound goes
    /// quiet there, a pause card shows).
    static void SetPaused(bool paused);
    static bool Paused();
    /// Raised with the new state whenever the pause begins or ends.
    static Event<bool>& PauseChanged();
    /// Whether losing the window's focus pauses (off by default; the program turns it on
    /// unless told not to). Any press ends the pause, and that press goes no further.
    static void SetPauseOnFocusLoss(bool value);
    static bool PauseOnFocusLoss();
};

}  // namespace engine
