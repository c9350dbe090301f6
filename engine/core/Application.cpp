#include "engine/core/Application.h"

#include "engine/core/RunState.h"

namespace engine {

namespace {
struct Settings {
    int targetFrameRate = -1;
    bool quitRequested = false;
};
Settings& Run() { return RunLocal<Settings>(); }
}  // namespace

void Application::SetTargetFrameRate(int fps) { Run().targetFrameRate = fps; }
int Application::TargetFrameRate() { return Run().targetFrameRate; }
void Application::Quit() { Run().quitRequested = true; }
bool Application::QuitRequested() { return Run().quitRequested; }

}  // namespace engine
