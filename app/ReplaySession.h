#pragma once
// --record FILE and --replay FILE for one run of the game. A recording writes the run's
// set-up, each frame's input and length as the engine's input step fixed them, and a state
// hash every ReplayHashInterval frames (ReplayFile.h). A replay starts from the same set-up
// (seed, settings, screen, and the save the recording began from, in a data folder of its own),
// feeds the recorded input in place of the devices, the bot and any script, and checks each
// hash: the first frame that differs ends the run with status 1.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "ReplayFile.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/AppShell.h"
#include "engine/platform/InputState.h"

/// Why a run cannot go on: one line and the exit status.
struct RunFailure {
    std::string message;
    int status = 1;
};

class ReplaySession {
public:
    ReplaySession() = default;
    /// Removes the data folder a replay played in.
    ~ReplaySession();
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    /// For --replay: reads the file and puts its settings into `options` (seed, frame time,
    /// frames, a data folder holding the recorded save). Nothing to do otherwise.
    std::optional<RunFailure> Prepare(Options& options);
    /// Fingerprints the content: a replay of other content is refused.
    std::optional<RunFailure> CheckContent(const std::filesystem::path& contentDir);
    /// Adds the bot and the run record to the main scene: the recorded ones for a replay,
    /// else as `options` ask.
    void AddRunObjects(std::vector<engine::SceneEntry>& scenes, const Options& options) const;
    /// Once the shell is open and before the main scene loads: starts writing the recording,
    /// or hooks the replay's input, frame lengths and checks into the shell.
    std::optional<RunFailure> Attach(const Options& options, engine::AppShell& shell, engine::Runtime& runtime);
    /// After the last frame: ends the recording, or says how the replay ended. Returns the
    /// exit status given `status`, the run's own.
    int Finish(int status, const engine::AppShell& shell, engine::Runtime& runtime);

private:
    void Write(const std::string& line);
    void RecordFrame(const engine::InputFrame& frame, engine::Runtime& runtime);
    bool CheckFrame(long frame, engine::Runtime& runtime);

    std::filesystem::path file;      // the file recorded or replayed (empty: neither)
    bool replaying = false;
    std::string fingerprint;
    Replay replay;                   // the file played, or the set-up recorded
    std::filesystem::path dataDir;   // the replay's own data folder
    long expectedEnd = 0;            // the last frame a replay runs
    bool diverged = false;
    int fd = -1;
    std::string writeProblem;        // the first write of the recording that failed
    engine::InputFrame lastInput;
    std::pair<int, int> lastScreen{0, 0};
    bool lastPaused = false;
};
