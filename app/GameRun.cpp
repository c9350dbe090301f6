#include "GameRun.h"

#include <cstdio>
#include <exception>
#include <string>

#include "Paths.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/LogConsole.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/content/SceneList.h"
#include "game/core/EventTrace.h"

namespace {

int Fail(const std::string& message, int status) {
    std::fprintf(stderr, "roadwreck: %s\n", message.c_str());
    return status;
}

}  // namespace

int RunGame(const Options& options, const char* argv0) {
    engine::Log::SetMinimumLevel(options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Info);
    engine::LogConsole::SetEcho(options.verbose);
    engine::Random::Seed(options.seed);

    std::filesystem::path contentDir = options.contentDir;
    if (contentDir.empty()) {
        auto found = FindContentDir(argv0);
        if (!found) return Fail("cannot find the content folder; pass --content DIR", 2);
        contentDir = *found;
    } else if (!std::filesystem::is_directory(contentDir)) {
        return Fail("--content: '" + contentDir.string() + "' is not a folder", 2);
    }

    engine::Runtime runtime;
    std::vector<engine::SceneEntry> scenes;
    try {
        scenes = BuildSceneList(contentDir);
    } catch (const ContentError& e) {
        return Fail(e.what(), 1);
    }
    engine::Prefs::Open(options.dataDir.empty() ? DefaultDataDir() : options.dataDir);

    if (!options.trace.empty() && !EventTrace::Open(options.trace))
        return Fail("--trace: cannot write '" + options.trace.string() + "'", 2);

    if (!options.headless)
        engine::Log::Info("the game window is not available yet: running headless");

    runtime.SetBuildList(std::move(scenes));
    try {
        runtime.LoadScene(0);
        for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
            runtime.Frame(options.frameTime);
            if (engine::Application::QuitRequested()) break;
        }
    } catch (const ContentError& e) {
        return Fail(e.what(), 1);
    }
    runtime.Shutdown();
    engine::Prefs::Save();
    EventTrace::Close();
    return 0;
}
