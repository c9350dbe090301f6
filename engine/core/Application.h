#pragma once
// Application-wide settings the game asks of the platform: target frame rate and quit.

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
};

}  // namespace engine
