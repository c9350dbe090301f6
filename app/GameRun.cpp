#include "GameRun.h"

#include <cstdio>
#include <exception>
#include <string>

#include "Paths.h"
#include "demo/DemoScene.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/LogConsole.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppShell.h"
#include "engine/render/Renderer.h"
#include "game/content/ContentError.h"
#include "game/content/SceneList.h"
#include "game/core/EventTrace.h"

namespace {

int Fail(const std::string& message, int status) {
    std::fprintf(stderr, "roadwreck: %s\n", message.c_str());
    return status;
}

engine::ShellOptions ShellOptionsOf(const Options& options) {
    engine::ShellOptions shell;
    shell.headless = options.headless;
    shell.render = options.render;
    shell.frameTime = options.frameTime;
    shell.frames = options.frames;
    shell.screenshot = options.screenshot;
    shell.screenshotFrame = options.screenshotFrame;
    shell.printFrameTimes = options.printFrameTimes;
    shell.inputScript = options.inputScript;
    return shell;
}

// The engine demo: no content, no save data, just the scene and the frame loop.
int RunDemo(const Options& options) {
    engine::Runtime runtime;
    engine::AppShell shell(ShellOptionsOf(options));
    if (!shell.Open(runtime)) return Fail(shell.Error(), 1);
    runtime.SetBuildList({DemoScene()});
    runtime.LoadScene(0);
    const int status = shell.Run();
    runtime.Shutdown();
    return status;
}

}  // namespace

int RunGame(const Options& options, const char* argv0) {
    engine::Log::SetMinimumLevel(options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Info);
    engine::LogConsole::SetEcho(options.verbose);
    engine::Random::Seed(options.seed);
    if (options.demo) return RunDemo(options);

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

    engine::AppShell shell(ShellOptionsOf(options));
    if (!shell.Open(runtime)) return Fail(shell.Error(), 1);

    runtime.SetBuildList(std::move(scenes));
    int status = 0;
    try {
        runtime.LoadScene(0);
        // Shaders and glyphs are made now, under the cover, not in the first frames a player sees.
        if (engine::Renderer* renderer = shell.GetRenderer()) renderer->Warm();
        status = shell.Run();
    } catch (const ContentError& e) {
        return Fail(e.what(), 1);
    }
    runtime.Shutdown();
    engine::Prefs::Save();
    EventTrace::Close();
    return status;
}
