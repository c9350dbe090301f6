#pragma once
// The SDL app shell: a window (or an offscreen surface) with an OpenGL 3.3 core context, the
// renderer and the log console, device input into the InputPump, and the frame loop that
// drives a Runtime. Windowed runs use real elapsed time, vsync and the target frame rate;
// headless runs render for real through SDL's offscreen driver (Mesa via EGL, no display) at a
// fixed frame time; runs without rendering make no window and no GL context at all.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/FrameTimes.h"

namespace engine {

class Renderer;
class LogConsolePanel;

/// How the shell runs.
struct ShellOptions {
    bool headless = false;             // offscreen surface, fixed frame time
    bool render = true;                // false: no window, no GL, nothing drawn
    int width = 720;                   // the design shape: the widest play area (bars beside it in a wider window),
    int height = 1280;                 // the headless surface size, and the window's first shape fitted to the display
    int windowWidth = 0;               // a window or headless surface of this size instead (0: as above)
    int windowHeight = 0;
    std::filesystem::path windowPlaceFile;  // where the window's place is kept between runs (empty: nowhere)
    bool saveWindowPlace = true;       // write it at the end (off for a second copy that saves nothing)
    double frameTime = 1.0 / 60.0;     // seconds per frame of a headless run
    long frames = -1;                  // stop after this many frames (-1: until quit)
    std::string title = "Road Wreck";
    std::filesystem::path screenshot;  // write this frame as PNG (empty: none)
    long screenshotFrame = -1;         // frame to capture (1 = first); -1: the last frame of the run, else the first
    bool printFrameTimes = false;      // time every frame (waiting for the GPU) and print figures at the end
    std::filesystem::path inputScript; // scripted input to play (see InputScript.h; empty: none)
};

class AppShell {
public:
    /// A shell that will run as `options` say (nothing opens before Open).
    explicit AppShell(ShellOptions options);
    /// Closes what Open made. Destroy the shell before the runtime it drives.
    ~AppShell();
    AppShell(const AppShell&) = delete;
    AppShell& operator=(const AppShell&) = delete;

    /// Opens SDL, the window or surface, the GL context and the renderer, and joins `runtime`.
    /// False with Error() set when any of it fails (a headless test skips then).
    bool Open(Runtime& runtime);
    /// Why Open failed.
    const std::string& Error() const { return error; }
    /// Runs frames until quit or the frame limit; returns the process exit code (1 when a
    /// screenshot was asked for and not written).
    int Run();
    /// Runs one frame; false once the run is over (quit requested or frame limit reached).
    bool RunFrame();
    /// Closes everything Open made (also done by the destructor).
    void Close();

    /// Decides each frame's length: called with the number of the frame about to run (the
    /// first is 1) and the seconds the shell measured or fixed; returns the seconds to run it
    /// with (a replay gives the recorded ones).
    using FrameSeconds = std::function<double(long frame, double seconds)>;
    void SetFrameSeconds(FrameSeconds decide);
    /// Called after each frame with its number; returning false ends the run there.
    using AfterFrame = std::function<bool(long frame)>;
    void SetAfterFrame(AfterFrame after);
    /// Adds a watcher called after each frame with its number, before the after-frame step;
    /// watchers only look (the run's figures), they cannot end the run.
    void AddFrameWatcher(std::function<void(long frame)> watcher);

    /// The renderer, or nullptr without rendering.
    Renderer* GetRenderer() const;
    /// The log console, or nullptr without rendering.
    LogConsolePanel* Console() const;
    /// Frame costs so far (filled when printFrameTimes is set).
    const FrameTimes& Costs() const;
    /// Render-step costs so far (filled when printFrameTimes is set).
    const FrameTimes& RenderCosts() const;
    /// Frames run so far.
    long FramesRun() const;
    /// The options it runs with.
    const ShellOptions& Options() const { return options; }

private:
    struct Impl;
    ShellOptions options;
    std::unique_ptr<Impl> impl;
    std::string error;
};

}  // namespace engine
