#include "GameRun.h"

#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "Paths.h"
#include "ReplaySession.h"
#include "RunExtras.h"
#include "ScriptFile.h"
#include "StartupFigures.h"
#include "demo/DemoScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/LogConsole.h"
#include "engine/core/LogText.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AppShell.h"
#include "engine/platform/InputPump.h"
#include "engine/render/Renderer.h"
#include "game/content/ContentCheck.h"
#include "engine/render/text/Font.h"
#include "game/content/ContentError.h"
#include "game/content/ContentFolder.h"
#include "game/content/LevelLookReader.h"
#include "game/content/SceneList.h"
#include "game/core/EventTrace.h"

namespace {

int Fail(const std::string& message, int status) {
    // Content errors quote what the files hold; the line stays one line whatever that is.
    std::fprintf(stderr, "roadwreck: %s\n", engine::Printable(message, 1000).c_str());
    return status;
}

// The script is read and checked by the app before the run; the shell only plays it.
engine::ShellOptions ShellOptionsOf(const Options& options) {
    engine::ShellOptions shell;
    shell.headless = options.headless;
    shell.render = options.render;
    shell.frameTime = options.frameTime;
    shell.frames = options.frames;
    shell.screenshot = options.screenshot;
    shell.screenshotFrame = options.screenshotFrame;
    shell.windowWidth = options.windowWidth;
    shell.windowHeight = options.windowHeight;
    // The summary carries the frame cost figures, so a summary run times its frames.
    shell.printFrameTimes = options.printFrameTimes || !options.summary.empty();
    return shell;
}

void Schedule(const std::optional<engine::InputScript>& script, engine::Runtime& runtime) {
    if (script) script->ScheduleOn(runtime.GetOrCreateSubsystem<engine::InputPump>());
}

// The engine demo: no content, no save data, just the scene and the frame loop.
int RunDemo(const Options& options, const std::optional<engine::InputScript>& script) {
    engine::Runtime runtime;
    engine::Random::Seed(options.seed);
    engine::AppShell shell(ShellOptionsOf(options));
    if (!shell.Open(runtime)) return Fail(shell.Error(), 1);
    Schedule(script, runtime);
    runtime.SetBuildList({DemoScene()});
    runtime.LoadScene(0);
    const int status = shell.Run();
    runtime.Shutdown();
    return status;
}

// Outputs that lost data in this run were each reported once when it happened; the exit
// status says so too.
bool AnOutputFailed() {
    return EventTrace::Failed() || engine::Prefs::WriteFailed() || engine::Prefs::SavingFailed() ||
           engine::Analytics::WriteFailed();
}

// One line per content file on standard output; the status says whether any was wrong.
int CheckContentFolder(const std::filesystem::path& contentDir) {
    bool allGood = true;
    for (const ContentVerdict& verdict : CheckContent(contentDir)) {
        std::printf("%s\n", engine::Printable(verdict.Line(), 1200).c_str());
        allGood = allGood && !verdict.problem;
    }
    return allGood ? 0 : 1;
}

}  // namespace

int RunGame(const Options& given, const char* argv0) {
    // A replay puts its recorded settings in place of the command line's.
    ReplaySession replay;
    Options options = given;
    if (auto failure = replay.Prepare(options)) return Fail(failure->message, failure->status);
    engine::Log::SetMinimumLevel(options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Info);
    engine::LogConsole::SetEcho(options.verbose);

    std::optional<engine::InputScript> script;
    if (!options.inputScript.empty()) {
        ScriptFile loaded = LoadScriptFile(options.inputScript);
        if (loaded.error) return Fail(*loaded.error, 2);
        script = std::move(loaded.script);
    }
    if (options.demo) return RunDemo(options, script);

    std::filesystem::path contentDir = options.contentDir;
    if (contentDir.empty()) {
        auto found = FindContentDir(argv0);
        if (!found) return Fail("cannot find the content folder; pass --content DIR", 2);
        contentDir = *found;
    } else if (auto problem = ContentDirProblem(contentDir)) {
        return Fail("--content: " + *problem, 2);
    }

    if (auto fonts = FindFontDir(contentDir)) engine::Font::SetFontFolder(fonts->string());
    if (options.checkContent) return CheckContentFolder(contentDir);

    engine::Runtime runtime;
    engine::Random::Seed(options.seed);
    std::vector<engine::SceneEntry> scenes;
    std::vector<engine::FogMode> fogModes;  // the only fogs a frame of this content draws with
    try {
        scenes = BuildSceneList(contentDir);
        fogModes = LevelLookFogModes(ContentFolder(contentDir));
    } catch (const ContentError& e) {
        return Fail(e.what(), 1);
    }
    if (auto failure = replay.CheckContent(contentDir)) return Fail(failure->message, failure->status);

    std::string traceProblem;
    if (!options.trace.empty() && !EventTrace::Open(options.trace, &traceProblem))
        return Fail("--trace: cannot write '" + engine::Printable(options.trace.string()) + "': " + traceProblem, 2);
    engine::Prefs::Open(options.dataDir.empty() ? DefaultDataDir() : options.dataDir);
    // The rendered glyphs are kept beside the progress; a copy that does not own the folder only reads them.
    engine::Font::SetCacheFolder(engine::Prefs::DataDir().string(), engine::Prefs::CanSave());
    // The two fonts' glyphs (copied from there, or rendered on a first start) are made on threads
    // of their own while this one opens the window and builds and warms the renderer; whoever
    // asks for a font first waits for its thread to finish it.
    const std::jthread regularFont([] { engine::Font::Default(); });
    const std::jthread boldFont([] { engine::Font::DefaultBold(); });
    engine::Application::SetPauseOnFocusLoss(options.pauseOnFocusLoss);

    engine::ShellOptions shellOptions = ShellOptionsOf(options);
    // The window comes back where it was; a copy that does not own the folder keeps nothing there.
    shellOptions.windowPlaceFile = engine::Prefs::DataDir() / "window.json";
    shellOptions.saveWindowPlace = engine::Prefs::CanSave();
    engine::AppShell shell(shellOptions);
    if (!shell.Open(runtime)) return Fail(shell.Error(), 1);
    Schedule(script, runtime);
    // The sound card in a window; a headless run has none unless its sound goes to a file.
    engine::AudioSettings sound;
    sound.output = !options.audioOut.empty() ? engine::AudioOutput::File
                   : options.headless       ? engine::AudioOutput::None
                                            : engine::AudioOutput::Device;
    sound.file = options.audioOut;
    engine::Audio audio(sound);
    if (!audio.Open() && sound.output == engine::AudioOutput::File)
        return Fail("--audio-out: " + audio.OpenError(), 2);
    runtime.AddSubsystem(&audio);
    // Leaves the runtime before the audio goes, on every way out of this function.
    struct Leave {
        engine::Runtime& runtime;
        engine::Audio& audio;
        ~Leave() { runtime.RemoveSubsystem(&audio); }
    } leave{runtime, audio};
    // A paused run (the window lost the focus) is a silent one: every sound holds where it is.
    const engine::ScopedConnection quietWhilePaused =
        engine::Application::PauseChanged().Connect([&audio](bool paused) { audio.SetPaused(paused); });
    if (auto failure = replay.Attach(options, shell, runtime)) return Fail(failure->message, failure->status);

    replay.AddRunObjects(scenes, options);
    runtime.SetBuildList(std::move(scenes));
    int status = 0;
    StartupFigures startup;
    startup.Watch(shell, runtime);
    try {
        runtime.LoadScene(0);
        // Every program is translated now, under the cover, not in the first frames a player sees.
        if (engine::Renderer* renderer = shell.GetRenderer()) renderer->Warm(fogModes);
        status = shell.Run();
        status = replay.Finish(status, shell, runtime);
    } catch (const ContentError& e) {
        return Fail(e.what(), 1);
    }
    if (options.printStartup) std::printf("%s\n", startup.Line().c_str());
    if (!options.summary.empty() && !WriteRunSummary(options.summary, options.trace, shell, runtime, startup) && status == 0)
        status = 1;
    runtime.Shutdown();
    audio.Close();
    engine::Prefs::Save();
    EventTrace::Close();
    // Before the store is closed: closing forgets how its writes went.
    const bool outputFailed = AnOutputFailed();
    engine::Prefs::Close();
    if (status == 0 && (outputFailed || audio.WriteFailed())) status = 1;
    return status;
}
