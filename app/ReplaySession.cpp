/*
 * Records a run to a file, or plays a recorded one and compares state hashes on the way. Prepare
 * picks the mode and loads a replay, CheckContent computes the fingerprint Attach puts into a
 * recording, Attach installs the frame callbacks, and Finish settles the exit status, so they are
 * called in that order. The callbacks capture this session, which must outlive the frames that
 * run. Both modes share the `replay` member: the whole loaded file when playing, only its set-up
 * when recording.
 */
#include "ReplaySession.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/FileWrite.h"
#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "engine/core/Prefs.h"
#include "engine/platform/InputChanges.h"
#include "engine/platform/InputPump.h"
#include "engine/platform/StateHash.h"
#include "engine/render/Screen.h"
#include "game/bot/RunObjects.h"
#include "game/content/ContentError.h"
#include "game/content/ContentFingerprint.h"
#include "RunExtras.h"

namespace fs = std::filesystem;

namespace {

std::string Named(const std::string& option, const fs::path& file) {
    return option + " '" + engine::Printable(file.string()) + "'";
}

// A fresh folder for the replay's save, so that playing a file never touches a player's progress.
std::optional<fs::path> MakeDataDir(std::string& problem) {
    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / "roadwreck-replay-XXXXXX").string();
    // mkdtemp creates the folder and replaces the X's in place, so it needs the string's own
    // writable buffer. The temporary path's error is tested first, and errno is read only when
    // mkdtemp itself failed.
    if (error || !::mkdtemp(pattern.data())) {
        problem = error ? error.message() : std::strerror(errno);
        return std::nullopt;
    }
    return fs::path(pattern);
}

}  // namespace

ReplaySession::~ReplaySession() {
    // The descriptor is still open here only when the run ended without Finish, which resets it to
    // -1. Removal errors are dropped, as a destructor has no way to return them.
    if (fd >= 0) ::close(fd);
    std::error_code ignored;
    if (!dataDir.empty()) fs::remove_all(dataDir, ignored);
}

// For a recording this only notes the file; Attach opens it. A replay file that cannot be used
// gives status 2, while trouble making the data folder or writing the save gives status 1.
std::optional<RunFailure> ReplaySession::Prepare(Options& options) {
    if (!options.record.empty()) file = options.record;
    if (options.replay.empty()) return std::nullopt;
    file = options.replay;
    replaying = true;
    ReplayLoad loaded = LoadReplayFile(file);
    if (loaded.error) return RunFailure{*loaded.error, 2};
    replay = std::move(loaded.replay);

    const ReplaySetup& setup = replay.setup;
    options.seed = setup.seed;
    options.frameTime = setup.frameTime;
    // The surface (or window) of the recorded shape, unless asked for another.
    if (options.windowWidth == 0) {
        options.windowWidth = setup.width;
        options.windowHeight = setup.height;
    }
    expectedEnd = replay.LastFrame();
    // The earlier end wins: for a recording that ends at frame 1500, a limit of 600 gives 600,
    // while 2000 or a negative limit gives 1500.
    if (options.frames >= 0 && options.frames < expectedEnd) expectedEnd = options.frames;
    options.frames = expectedEnd;

    std::string problem;
    auto made = MakeDataDir(problem);
    if (!made) return RunFailure{Named("--replay", file) + ": cannot make a data folder to play in: " + problem, 1};
    // Kept before the save is written, so the destructor removes the folder even if that write
    // fails.
    dataDir = *made;
    if (!engine::WriteWholeFile(dataDir / "prefs.json", setup.save.dump() + "\n", problem))
        return RunFailure{Named("--replay", file) + ": cannot write the recorded save: " + problem, 1};
    options.dataDir = dataDir;
    return std::nullopt;
}

std::optional<RunFailure> ReplaySession::CheckContent(const fs::path& contentDir) {
    if (file.empty()) return std::nullopt;
    try {
        fingerprint = ContentFingerprint(contentDir);
    } catch (const ContentError& e) {
        return RunFailure{e.what(), 1};
    }
    if (replaying && fingerprint != replay.setup.content)
        return RunFailure{Named("--replay", file) + " was recorded with other content (fingerprint " +
                              engine::Printable(replay.setup.content, 40) + ", this content " + fingerprint +
                              "); it cannot be played",
                          2};
    return std::nullopt;
}

// A replay reads the bot, the record and the level stop from the loaded set-up, not from
// `options`, so Prepare must have run. The level stop is converted the same way as in
// AddRunExtras.
void ReplaySession::AddRunObjects(std::vector<engine::SceneEntry>& scenes, const Options& options) const {
    if (!replaying) {
        AddRunExtras(scenes, options);
        return;
    }
    // The bot is made as it was, so the state matches; its input is dropped for the recorded one.
    const ReplaySetup& setup = replay.setup;
    ::AddRunObjects(scenes, {.autoplay = setup.autoplay,
                             .record = setup.summary,
                             .stopAfterWonLevels = setup.levels > 0 ? static_cast<int>(setup.levels) : 0});
}

std::optional<RunFailure> ReplaySession::Attach(const Options& options, engine::AppShell& shell, engine::Runtime& runtime) {
    if (file.empty()) return std::nullopt;
    engine::InputPump& pump = runtime.GetOrCreateSubsystem<engine::InputPump>();
    using Clock = std::chrono::system_clock;
    if (replaying) {
        engine::Application::PinWallClock(Clock::time_point(std::chrono::seconds(replay.setup.clock)));
        lastScreen = {replay.setup.width, replay.setup.height};
        engine::Screen::SetSize(lastScreen.first, lastScreen.second);
        // The file holds changes only. A frame with no entry leaves the input as the pump hands it
        // over, and lastScreen carries the size forward: 640x1138 recorded at frame 91 is set
        // again at 92 and after, until another size is recorded.
        pump.SetFrameSource([this](engine::InputFrame& frame) {
            const auto part = replay.frames.find(static_cast<long>(engine::Time::FrameCount()));
            if (part != replay.frames.end()) {
                if (part->second.screen) lastScreen = *part->second.screen;
                if (!part->second.input.is_null()) engine::ApplyInputChanges(part->second.input, frame);
                if (part->second.paused) engine::Application::SetPaused(*part->second.paused);
            }
            // A window resized during the replay does not change the game's screen.
            engine::Screen::SetSize(lastScreen.first, lastScreen.second);
        });
        // RecordFrame leaves out a length equal to the set-up's frameTime, so a frame without one
        // gets exactly that value back.
        shell.SetFrameSeconds([this](long frame, double) {
            const auto part = replay.frames.find(frame);
            return part != replay.frames.end() && part->second.seconds ? *part->second.seconds : replay.setup.frameTime;
        });
        shell.SetAfterFrame([this, &runtime](long frame) { return CheckFrame(frame, runtime); });
        return std::nullopt;
    }

    ReplaySetup& setup = replay.setup;
    setup.seed = options.seed;
    setup.clock = std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()).count();
    // The clock is pinned to the value already cut to whole seconds, not to the current time, so
    // the recorded run starts from the same instant a replay will read from the file.
    engine::Application::PinWallClock(Clock::time_point(std::chrono::seconds(setup.clock)));
    setup.content = fingerprint;
    setup.frameTime = options.frameTime;
    setup.autoplay = options.autoplay;
    setup.levels = options.levels;
    setup.summary = !options.summary.empty();
    setup.width = engine::Screen::Width();
    setup.height = engine::Screen::Height();
    setup.save = nlohmann::ordered_json::parse(engine::Prefs::DocumentJson(), nullptr, false);
    // Parsing is told not to throw; text that does not parse gives a discarded value, which is not
    // an object, and so ends up as an empty save.
    if (!setup.save.is_object()) setup.save = nlohmann::ordered_json::object();
    // The set-up line already states this size, so RecordFrame writes a screen only once it
    // differs.
    lastScreen = {setup.width, setup.height};

    std::string problem;
    fd = engine::OpenForWriting(file, false, problem);
    if (fd < 0) return RunFailure{Named("--record", file) + ": cannot write: " + problem, 2};
    // The set-up has to be the first line, so it is written before the listener that adds frame
    // lines is installed.
    Write(ReplaySetupLine(setup));
    pump.SetFrameListener([this, &runtime](const engine::InputFrame& frame) { RecordFrame(frame, runtime); });
    shell.SetAfterFrame([this, &runtime](long frame) {
        // Hashes fall on frames 60, 120, 180 and so on, each on a line of its own, apart from what
        // RecordFrame writes.
        if (frame % ReplayHashInterval == 0) {
            ReplayFrame part;
            part.hash = engine::HashTransforms(runtime);
            Write(ReplayFrameLine(frame, part));
        }
        // A recording does not stop the run, even after a failed write; Finish reports that.
        return true;
    });
    return std::nullopt;
}

void ReplaySession::RecordFrame(const engine::InputFrame& frame, engine::Runtime& runtime) {
    ReplayFrame part;
    const double seconds = runtime.GetTime().unscaledDeltaTime;
    // Compared with the set-up's frameTime rather than the previous frame's length, because that
    // is what a replay falls back to.
    if (seconds != replay.setup.frameTime) part.seconds = seconds;
    const std::pair<int, int> screen{engine::Screen::Width(), engine::Screen::Height()};
    // The chained assignment also updates the remembered size, so a change is written once and not
    // on each later frame. The pause state below works the same way.
    if (screen != lastScreen) part.screen = lastScreen = screen;
    if (engine::Application::Paused() != lastPaused) part.paused = lastPaused = engine::Application::Paused();
    nlohmann::ordered_json changes = engine::InputChanges(lastInput, frame);
    // An input left null means unchanged, both to the test below and to the replay's frame source.
    if (!changes.empty()) part.input = std::move(changes);
    lastInput = frame;
    if (part.seconds || part.screen || part.paused || !part.input.is_null())
        Write(ReplayFrameLine(static_cast<long>(runtime.GetTime().frameCount), part));
}

// Frames without a recorded hash pass without hashing the state. On a mismatch it sets `diverged`,
// which Finish turns into status 1, and returns false to end the run.
bool ReplaySession::CheckFrame(long frame, engine::Runtime& runtime) {
    std::optional<std::uint64_t> recorded;
    if (const auto part = replay.frames.find(frame); part != replay.frames.end()) recorded = part->second.hash;
    // The end hash takes precedence over a periodic one for the same frame, as at 1500, which is
    // also a multiple of 60.
    if (replay.end && frame == *replay.end) recorded = replay.endHash;
    if (!recorded) return true;
    const std::uint64_t now = engine::HashTransforms(runtime);
    if (now == *recorded) return true;
    diverged = true;
    std::fprintf(stderr, "roadwreck: %s: frame %ld differs from the recording (state hash %s, recorded %s)\n",
                 Named("--replay", file).c_str(), frame, engine::HashText(now).c_str(), engine::HashText(*recorded).c_str());
    return false;
}

void ReplaySession::Write(const std::string& line) {
    // After the first failure nothing more is written, so no later line follows a broken one and
    // writeProblem keeps the original cause.
    if (fd < 0 || !writeProblem.empty()) return;
    if (!engine::WriteAll(fd, line)) writeProblem = std::strerror(errno);
}

int ReplaySession::Finish(int status, const engine::AppShell& shell, engine::Runtime& runtime) {
    if (file.empty()) return status;
    const long frames = shell.FramesRun();
    if (replaying) {
        // CheckFrame has already printed the difference.
        if (diverged) return 1;
        // Matching hashes are not enough: a run that stops at frame 1400 when 1500 was expected
        // fails too.
        if (frames < expectedEnd) {
            std::fprintf(stderr, "roadwreck: %s: the run ended at frame %ld, before the recording's frame %ld\n",
                         Named("--replay", file).c_str(), frames, expectedEnd);
            return 1;
        }
        engine::Log::Info(Named("--replay", file) + ": played as recorded to frame " + std::to_string(frames));
        return status;
    }
    // Hashes the state as it stands now, so the runtime must still hold the last frame's objects.
    Write(ReplayEndLine(frames, engine::HashTransforms(runtime)));
    // Closing can report a write error that came late, so it counts as a failed write unless an
    // earlier one is known.
    if (fd >= 0 && ::close(fd) != 0 && writeProblem.empty()) writeProblem = std::strerror(errno);
    fd = -1;
    if (writeProblem.empty()) return status;
    std::fprintf(stderr, "roadwreck: %s: cannot write: %s; the recording is incomplete\n", Named("--record", file).c_str(),
                 engine::Printable(writeProblem).c_str());
    // A broken recording turns success into 1 but leaves a failure status of the run's own as it
    // is.
    return status == 0 ? 1 : status;
}
