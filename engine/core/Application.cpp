#include "engine/core/Application.h"

#include "engine/core/RunState.h"

namespace engine {

namespace {
// The settings of one run: no target, no quit request, not paused, a focus loss does not pause.
struct Settings {
    int targetFrameRate = -1;
    bool quitRequested = false;
    bool paused = false;
    bool pauseOnFocusLoss = false;
    Event<bool> pauseChanged;
};
Settings& Run() { return RunLocal<Settings>(); }
}  // namespace

void Application::SetTargetFrameRate(int fps) { Run().targetFrameRate = fps; }
int Application::TargetFrameRate() { return Run().targetFrameRate; }
void Application::Quit() { Run().quitRequested = true; }
bool Application::QuitRequested() { return Run().quitRequested; }

void Application::SetPaused(bool value) {
    if (Run().paused == value) return;
    Run().paused = value;
    PauseChanged().Raise(value);
}
bool Application::Paused() { return Run().paused; }
Event<bool>& Application::PauseChanged() { return Run().pauseChanged; }
void Application::SetPauseOnFocusLoss(bool value) { Run().pauseOnFocusLoss = value; }
bool Application::PauseOnFocusLoss() { return Run().pauseOnFocusLoss; }

}  // namespace engine
