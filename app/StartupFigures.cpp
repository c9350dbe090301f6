#include "StartupFigures.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Runtime.h"
#include "game/core/GameC.h"
#include "game/ui/SceneFaderContoller.h"

namespace {

using Clock = std::chrono::steady_clock;

// Static initialisation runs before main, once the loader has mapped the libraries.
const Clock::time_point processStart = Clock::now();

std::string Figure(const std::optional<double>& ms) {
    if (!ms) return "not reached";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", *ms);
    return text;
}

}  // namespace

double MillisecondsSinceProcessStart() { return std::chrono::duration<double, std::milli>(Clock::now() - processStart).count(); }

void StartupFigures::Watch(engine::AppShell& shell, engine::Runtime& runtime) {
    shell.AddFrameWatcher([this, &runtime](long frame) { AfterFrame(frame, runtime); });
}

void StartupFigures::AfterFrame(long frame, engine::Runtime& runtime) {
    if (firstInput) return;
    const double now = MillisecondsSinceProcessStart();
    if (frame == 1) firstFrame = now;
    if (loadReported && !firstLevelLoad && loadStarted) firstLevelLoad = now - *loadStarted;
    // The game controller is made with the main scene at the end of the first frame; its first
    // level starts loading in a later one.
    if (!loadStarted && levelEvents.Count() == 0) {
        if (GameC* game = GameC::Instance()) {
            levelEvents.Connect(game->OnLevelStartLoading, [this](int) {
                if (!loadStarted) loadStarted = MillisecondsSinceProcessStart();
            });
            levelEvents.Connect(game->OnLevelLoaded, [this](int) {
                if (loadStarted) loadReported = true;
            });
        }
    }
    // As the bot and a finger see it: a level is in and the cover no longer catches presses.
    if (firstLevelLoad && runtime.LoadedSceneCount() >= 2) {
        const SceneFaderContoller* fader = engine::FindObjectOfType<SceneFaderContoller>();
        if (fader && !fader->IsInputBlocked()) {
            firstInput = now;
            firstInputFrame = frame;
            levelEvents.DisconnectAll();
        }
    }
}

std::string StartupFigures::Line() const {
    return "start-up: first frame " + Figure(firstFrame) + ", first frame that takes input " + Figure(firstInput) +
           " after the process start; first level load " + Figure(firstLevelLoad);
}
