#pragma once
// Application-wide settings the game asks of the platform: target frame rate, quit, and the
// wall clock.

#include <chrono>
#include <optional>

namespace engine {

class Application {
public:
    /// Frames per second the window loop aims for (vsync permitting); headless runs ignore it.
    static void SetTargetFrameRate(int fps);
    static int TargetFrameRate();
    /// Asks the program to end after the current frame.
    static void Quit();
    static bool QuitRequested();
    /// Clears the quit request (a new run in the same process, as tests do).
    static void ResetQuit();

    /// The date and time the game reads: the system's, or while a start is pinned, that start
    /// plus the runtime's unscaled clock (so a recorded run and its replay read the same).
    static std::chrono::system_clock::time_point WallClock();
    /// Pins the wall clock's start (a recording or a replay), or lets it follow the system again.
    static void PinWallClock(std::optional<std::chrono::system_clock::time_point> start);
};

}  // namespace engine
