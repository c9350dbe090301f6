#include "engine/core/Application.h"

#include "engine/core/Runtime.h"

namespace engine {

namespace {
int targetFrameRate = -1;
bool quitRequested = false;
bool paused = false;
bool pauseOnFocusLoss = false;
std::optional<std::chrono::system_clock::time_point> pinnedStart;
}  // namespace

void Application::SetTargetFrameRate(int fps) { targetFrameRate = fps; }
int Application::TargetFrameRate() { return targetFrameRate; }
void Application::Quit() { quitRequested = true; }
bool Application::QuitRequested() { return quitRequested; }
void Application::ResetQuit() { quitRequested = false; }

void Application::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    PauseChanged().Raise(value);
}
bool Application::Paused() { return paused; }
Event<bool>& Application::PauseChanged() {
    static Event<bool> event;
    return event;
}
void Application::SetPauseOnFocusLoss(bool value) { pauseOnFocusLoss = value; }
bool Application::PauseOnFocusLoss() { return pauseOnFocusLoss; }

std::chrono::system_clock::time_point Application::WallClock() {
    if (!pinnedStart) return std::chrono::system_clock::now();
    const Runtime* runtime = Runtime::CurrentOrNull();
    const double seconds = runtime ? runtime->GetTime().unscaledTime : 0.0;
    return *pinnedStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

void Application::PinWallClock(std::optional<std::chrono::system_clock::time_point> start) { pinnedStart = start; }

}  // namespace engine
