/*
 * Keeps the target frame rate and the quit flag as process-wide state; a quit request stays set
 * until ResetQuit clears it.
 */
#include "engine/core/Application.h"

namespace engine {

namespace {
int targetFrameRate = -1;
bool quitRequested = false;
}  // namespace

void Application::SetTargetFrameRate(int fps) { targetFrameRate = fps; }
int Application::TargetFrameRate() { return targetFrameRate; }
void Application::Quit() { quitRequested = true; }
bool Application::QuitRequested() { return quitRequested; }
void Application::ResetQuit() { quitRequested = false; }

}  // namespace engine
