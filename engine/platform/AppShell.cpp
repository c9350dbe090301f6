/*
 * Brings up the window, GL context, renderer and console, steps a Runtime frame by frame, and
 * takes it down again. Open fills the Impl as it goes and returns at the first failure, leaving
 * what it has made for Close to release. Run repeats RunFrame, which settles the frame's seconds,
 * runs the runtime, takes a due screenshot, swaps, sleeps, and then calls the watchers and the
 * after-frame step. The runtime, the input pump and the render overlays are given plain pointers
 * to objects owned here, so Close withdraws those pointers before it destroys the objects.
 */
#include "engine/platform/AppShell.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "engine/platform/GameControllers.h"
#include "engine/platform/InputPump.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/LogConsolePanel.h"
#include "engine/platform/WindowPlace.h"
#include "engine/platform/detail/SdlInput.h"
#include "engine/render/Image.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;
constexpr int PausedFrameRate = 10;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The design shape, as large as the display's usable area allows (never larger than designed).
void FitToDisplay(int designWidth, int designHeight, int& width, int& height) {
    // The design size is stored first, so it stands when SDL cannot report a usable area.
    width = designWidth;
    height = designHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // One scale for both sides keeps the shape, and the 1.0 stops it from growing. The factors
    // leave a margin inside the usable area. For 720x1280 on a usable 1920x1040 the height
    // decides: 0.92 * 1040 / 1280 = 0.7475, which gives 538x956 after truncation.
    const double scale = std::min({1.0, 0.92 * usable.h / designHeight, 0.95 * usable.w / designWidth});
    width = std::max(1, static_cast<int>(designWidth * scale));
    height = std::max(1, static_cast<int>(designHeight * scale));
}
// True when most of the window's title bar would be on some display (a monitor may be gone).
bool OnSomeDisplay(const WindowPlace& place) {
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        // Only a strip 32 units high at the top of the place is tested, since a window is dragged
        // by its title bar: a window whose lower part alone reaches a display does not count.
        const SDL_Rect bar{place.x, place.y, place.width, 32};
        SDL_Rect overlap;
        // At least half of the strip must overlap one display. A 720 wide window at x = -300 still
        // shows 420, and 840 >= 720 passes; at x = -400 it shows 320, and 640 fails. Taking the
        // smaller width lets a window wider than the display pass too.
        if (SDL_IntersectRect(&bar, &bounds, &overlap) && overlap.w * 2 >= std::min(place.width, bounds.w)) return true;
    }
    return false;
}
}  // namespace

// What Open makes and RunFrame uses. The unique_ptr members are owned here; the window and the GL
// context are raw SDL handles that Close releases by hand; the runtime and the pump belong to the
// caller's side and are only borrowed until Close.
struct AppShell::Impl {
    Runtime* runtime = nullptr;
    bool sdlStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<LogConsolePanel> console;
    std::unique_ptr<SdlInput> input;
    InputPump* pump = nullptr;
    FrameTimes costs;
    FrameTimes renderCosts;
    long framesRun = 0;
    bool screenshotTaken = false;  // the frame came (written or not)
    bool screenshotWritten = false;
    bool done = false;
    // Start of the previous frame, meaningful only once framesRun is above 0.
    Clock::time_point lastStart{};
    FrameSeconds frameSeconds;
    AfterFrame afterFrame;
    std::vector<std::function<void(long)>> frameWatchers;
};

AppShell::AppShell(ShellOptions o) : options(std::move(o)), impl(std::make_unique<Impl>()) {}

AppShell::~AppShell() { Close(); }

Renderer* AppShell::GetRenderer() const { return impl->renderer.get(); }
LogConsolePanel* AppShell::Console() const { return impl->console.get(); }
const FrameTimes& AppShell::Costs() const { return impl->costs; }
const FrameTimes& AppShell::RenderCosts() const { return impl->renderCosts; }
long AppShell::FramesRun() const { return impl->framesRun; }
void AppShell::SetFrameSeconds(FrameSeconds decide) { impl->frameSeconds = std::move(decide); }
void AppShell::SetAfterFrame(AfterFrame after) { impl->afterFrame = std::move(after); }
void AppShell::AddFrameWatcher(std::function<void(long)> watcher) { impl->frameWatchers.push_back(std::move(watcher)); }

bool AppShell::Open(Runtime& runtime) {
    Impl& s = *impl;
    s.runtime = &runtime;
    // The pump comes first because both the script and the device source are attached to it, also
    // in a run without rendering.
    s.pump = &runtime.GetOrCreateSubsystem<InputPump>();
    if (!options.inputScript.empty()) {
        const InputScript script = InputScript::Load(options.inputScript);
        // A script that cannot be read ends Open before SDL has started, so there is nothing to
        // undo.
        if (script.error) {
            error = options.inputScript.string() + ": " + *script.error;
            return false;
        }
        script.ScheduleOn(*s.pump);
    }
    // Width over height, 720 / 1280 = 0.5625 by default. The max keeps a height of 0 from dividing
    // by zero.
    Screen::SetMaxAspect(static_cast<float>(options.width) / static_cast<float>(std::max(1, options.height)));
    const int surfaceWidth = options.windowWidth > 0 ? options.windowWidth : options.width;
    const int surfaceHeight = options.windowHeight > 0 ? options.windowHeight : options.height;
    if (!options.render) {
        Screen::SetWindowSize(surfaceWidth, surfaceHeight);
        // Pads still play without a picture (virtual ones only: see SdlInput).
        if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0) {
            s.sdlStarted = true;
            s.input = std::make_unique<SdlInput>(nullptr, false);
            // The pump's callback holds a bare pointer to the input object, so it must be replaced
            // before that object goes; Close does so.
            SdlInput* input = s.input.get();
            s.pump->SetDeviceSource([input](std::vector<InputEvent>& out) { input->Poll(out); });
        }
        return true;
    }

    // SDL chooses its video driver while it initializes, so the hint has to be set before
    // SDL_Init.
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const Uint32 systems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
    if (SDL_Init(systems) != 0) {
        error = std::string("cannot start SDL video (") + (options.headless ? "offscreen" : "window") + "): " + SDL_GetError();
        return false;
    }
    s.sdlStarted = true;
    // SDL reads these attributes when it creates the window and the context; set later, they would
    // have no effect on this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    int width = surfaceWidth;
    int height = surfaceHeight;
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    Uint32 flags = SDL_WINDOW_OPENGL;
    std::optional<WindowPlace> kept;
    if (!options.headless) {
        if (options.windowWidth <= 0 || options.windowHeight <= 0) FitToDisplay(options.width, options.height, width, height);
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        // The place of the last run, while it is still on a display and no size was asked for.
        if (!options.windowPlaceFile.empty() && options.windowWidth <= 0) kept = WindowPlace::Load(options.windowPlaceFile);
        // A place that has gone off the displays is dropped whole, fullscreen flag included, and
        // the centered, fitted size set above stays in force.
        if (kept && !OnSomeDisplay(*kept)) kept.reset();
        if (kept) {
            x = kept->x;
            y = kept->y;
            width = kept->width;
            height = kept->height;
            if (kept->fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        }
    }
    s.window = SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags);
    if (!s.window) {
        error = std::string("cannot make a window: ") + SDL_GetError();
        return false;
    }
    s.context = SDL_GL_CreateContext(s.window);
    if (!s.context) {
        error = std::string("cannot make an OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(s.window, s.context);
    // The swap interval belongs to the current context, so this must follow SDL_GL_MakeCurrent.
    // Without vsync the sleep at the end of RunFrame does the pacing.
    if (!options.headless && SDL_GL_SetSwapInterval(1) != 0) Log::Info("vsync is not available; frames are paced by sleeping");

    s.input = std::make_unique<SdlInput>(s.window, !options.headless);
    // The window was created fullscreen, so the input object is handed the loaded place; Close
    // later saves what its Place() returns.
    if (kept && kept->fullscreen) s.input->RememberWindowed(*kept);
    s.input->UpdateScreenSize();
    s.renderer = std::make_unique<Renderer>();
    if (!s.renderer->Initialize()) {
        error = "the renderer cannot run on this OpenGL context";
        // The renderer has not joined the runtime yet. Dropping it here keeps Close from removing
        // a subsystem that was never added.
        s.renderer.reset();
        return false;
    }
    s.renderer->SetFinishEachFrame(options.printFrameTimes);
    // The runtime and the overlay list get raw pointers while ownership stays in Impl; Close takes
    // both back.
    runtime.AddSubsystem(s.renderer.get());
    s.console = std::make_unique<LogConsolePanel>();
    AddRenderOverlay(s.console.get());
    SdlInput* input = s.input.get();
    s.pump->SetDeviceSource([input](std::vector<InputEvent>& out) { input->Poll(out); });
    return true;
}

bool AppShell::RunFrame() {
    Impl& s = *impl;
    if (s.done || !s.runtime) return false;
    // Checked before any work, so a limit of 0 runs no frame at all.
    if (options.frames >= 0 && s.framesRun >= options.frames) {
        s.done = true;
        return false;
    }
    const Clock::time_point start = Clock::now();
    const bool realTime = options.render && !options.headless;
    double delta = options.frameTime;
    // The first frame has no earlier start to measure from and takes the fixed frame time instead.
    // From the second on, the measured time runs from start to start, so it includes the swap and
    // the sleep of the frame before.
    if (realTime && s.framesRun > 0) delta = std::chrono::duration<double>(start - s.lastStart).count();
    s.lastStart = start;
    // framesRun is raised only after the frame, hence the + 1 to pass the number of the frame
    // about to run.
    if (s.frameSeconds) delta = s.frameSeconds(s.framesRun + 1, delta);

    s.runtime->Frame(delta);
    ++s.framesRun;

    const bool lastFrame = options.frames >= 0 && s.framesRun >= options.frames;
    // An explicit frame wins, then the last frame of a limited run, then the first. With frames =
    // 300 and no screenshotFrame that is frame 300; with no limit either, frame 1.
    const long captureAt = options.screenshotFrame > 0 ? options.screenshotFrame : (options.frames > 0 ? options.frames : 1);
    if (!options.screenshot.empty() && s.framesRun == captureAt) {
        // Set even when nothing can be written, so that Run does not report a second time that the
        // frame never came. The exit code depends on screenshotWritten instead.
        s.screenshotTaken = true;
        if (!s.renderer) {
            Log::Error("--screenshot needs rendering; nothing written");
        } else {
            // The capture stands before the swap, because OpenGL leaves the back buffer undefined
            // once it has been swapped.
            const Image frame = s.renderer->CaptureFrame();
            std::string problem;
            s.screenshotWritten = WritePng(options.screenshot, frame, &problem);
            const std::string name = Printable(options.screenshot.string());
            if (s.screenshotWritten)
                Log::Info("screenshot of frame " + std::to_string(s.framesRun) + " written to " + name);
            else
                Log::Error("cannot write screenshot '" + name + "': " + problem);
        }
    }
    if (options.printFrameTimes) {
        // Taken before the swap and the sleep, so waiting for vsync or for the target rate does
        // not count as cost. The time of a screenshot taken in this frame does.
        s.costs.Add(Milliseconds(Clock::now() - start));
        if (s.renderer) s.renderCosts.Add(s.renderer->Stats().milliseconds);
    }
    if (s.window) SDL_GL_SwapWindow(s.window);

    // A paused window only redraws its card: a few frames a second are plenty, and spare the machine.
    const int target = Application::Paused() ? PausedFrameRate : Application::TargetFrameRate();
    // The deadline counts from the frame's start, not from now: at 60 a second it is 16.67 ms
    // after the start, so a frame that took 5 ms sleeps about 11.67 ms, and one that overran does
    // not sleep. A target of 0 or less means no sleep.
    if (realTime && target > 0) {
        const auto next = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target));
        std::this_thread::sleep_until(next);
    }
    for (const auto& watch : s.frameWatchers) watch(s.framesRun);
    // The end is only marked here, after the watchers have seen the frame. A false result
    // therefore still means that this frame ran in full.
    if (s.afterFrame && !s.afterFrame(s.framesRun)) s.done = true;
    if (Application::QuitRequested() || lastFrame) s.done = true;
    return !s.done;
}

int AppShell::Run() {
    while (RunFrame()) {
    }
    // The run can end before the frame to capture, for instance by quitting at frame 200 when
    // frame 500 was asked for.
    if (!options.screenshot.empty() && !impl->screenshotTaken)
        Log::Error("no screenshot written: the run ended after " + std::to_string(impl->framesRun) + " frames");
    const bool screenshotFailed = !options.screenshot.empty() && !impl->screenshotWritten;
    if (options.printFrameTimes) {
        std::printf("%s\n", impl->costs.Summary("frame cost").c_str());
        if (impl->renderer) std::printf("%s\n", impl->renderCosts.Summary("render step").c_str());
        std::fflush(stdout);
    }
    return screenshotFailed ? 1 : 0;
}

// Members are cleared as they are released and tested before use, so this works after a partly
// failed Open, and the destructor's call after an explicit Close finds nothing left to do.
void AppShell::Close() {
    Impl& s = *impl;
    // The place has to be saved first, while the window and the input object still exist.
    if (s.window && s.input && !options.headless && options.saveWindowPlace && !options.windowPlaceFile.empty() &&
        !s.input->Place().Save(options.windowPlaceFile))
        Log::Warning("cannot keep the window's place in '" + Printable(options.windowPlaceFile.string()) + "'");
    if (s.console) {
        RemoveRenderOverlay(s.console.get());
        s.console.reset();
    }
    // The renderer goes before the GL context is deleted, and leaves the runtime before it is
    // destroyed, so that no later frame reaches it.
    if (s.renderer) {
        if (s.runtime) s.runtime->RemoveSubsystem(s.renderer.get());
        s.renderer.reset();
    }
    // Drops the callback that points at the input object before that object is destroyed.
    if (s.pump) s.pump->SetDeviceSource(nullptr);
    s.pump = nullptr;
    s.input.reset();
    if (s.context) SDL_GL_DeleteContext(s.context);
    s.context = nullptr;
    if (s.window) SDL_DestroyWindow(s.window);
    s.window = nullptr;
    if (s.sdlStarted) {
        // Controller handles belong to SDL and must be closed before SDL_Quit.
        controllers::CloseAll();
        SDL_Quit();
    }
    s.sdlStarted = false;
    // With no runtime, RunFrame returns false at once.
    s.runtime = nullptr;
}

}  // namespace engine
