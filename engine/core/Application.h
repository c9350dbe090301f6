#pragma once
// Settings the game asks of the platform: target frame rate and quit. They belong to the run:
// a new run in the same process has no quit request and no target.

namespace engine {

class Application {
public:
    /// Frames per second the window loop aims for (vsync permitting); headless runs ignore it.
    static void SetTargetFrameRate(int fps);
    static int TargetFrameRate();
    /// Asks the program to end after the current frame.
    static void Quit();
    static bool QuitRequested();
};

}  // namespace engine
