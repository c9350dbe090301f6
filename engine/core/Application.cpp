#include "engine/core/Application.h"

namespace engine {

namespace {
int targetFrameRate = -1;
bool quitRequested = false;
bool paused = false;
bool pauseOnFocusLoss = false;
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

}  // namespace engine
