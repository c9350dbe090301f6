#pragma once
// Settings the game asks of the platform: target frame rate, quit, the pause a window takes when
// it loses the focus, and the wall clock. They belong to the run: a new run in the same process
// has no quit request and no target, is not paused, does not pause on a focus loss until told to,
// and reads the system's clock.

#include <chrono>
#include <optional>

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

    /// The date and time the game reads: the system's, or while a start is pinned, that start
    /// plus the runtime's unscaled clock (so a recorded run and its replay read the same).
    static std::chrono::system_clock::time_point WallClock();
    /// Pins the wall clock's start (a recording or a replay), or lets it follow the system again.
    static void PinWallClock(std::optional<std::chrono::system_clock::time_point> start);
};

}  // namespace engine
