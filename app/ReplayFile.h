#pragma once
// A replay file: one run of the game as JSON lines, enough to play it again and to tell where
// a second run goes its own way.
//
//   {"replay":1,"seed":7,"clock":1798000000,"content":"<fingerprint>","settings":{...},"save":{...}}
//   {"frame":90,"input":{"pointer":[360,520],"press":true}}
//   {"frame":91,"seconds":0.0171,"screen":[640,1138],"input":{"pointer":[366,518]}}
//   {"frame":120,"hash":"<state hash>"}
//   {"end":1500,"hash":"<state hash>"}
//
// The first line is the set-up: the seed, the wall clock at the start (seconds since 1970, UTC;
// the game reads it as that start plus the run's own clock), the content's fingerprint, the command-line settings
// that change play ("frame-time", "autoplay", "levels", "summary") with the screen size, and
// the save the run began from. Then, by frame, what changed at the frame's input step (the
// input as engine/platform/InputChanges.h writes it, the frame's seconds when they differ from
// "frame-time", the screen size when it changed, "paused" when the run paused or went on), the
// state hash every 60 frames, and the last
// frame with its hash. Unknown fields are refused, so a program never plays a file it cannot
// read in full; a new kind of input is a new field of "input".

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

/// Frames between two state hashes of a recording.
inline constexpr long ReplayHashInterval = 60;

/// The set-up of a recorded run.
struct ReplaySetup {
    std::uint64_t seed = 1;
    std::int64_t clock = 0;           // the wall clock at the start, seconds since 1970 (UTC)
    std::string content;              // the content folder's fingerprint
    double frameTime = 1.0 / 60.0;    // seconds of a frame that names none
    bool autoplay = false;
    long levels = -1;                 // stop after this many won levels (-1: none)
    bool summary = false;             // the run kept the record of its levels
    int width = 720;                  // the screen at the first frame
    int height = 1280;
    nlohmann::ordered_json save = nlohmann::ordered_json::object();  // the save the run began from
};

/// What one frame of a recording holds (every part optional).
struct ReplayFrame {
    std::optional<double> seconds;
    std::optional<std::pair<int, int>> screen;
    std::optional<bool> paused;       // the run paused or went on (the window's focus, a press)
    nlohmann::ordered_json input;     // null when the input did not change
    std::optional<std::uint64_t> hash;
};

/// A whole replay file.
struct Replay {
    ReplaySetup setup;
    std::map<long, ReplayFrame> frames;
    std::optional<long> end;          // the last frame; missing when the run did not finish
    std::uint64_t endHash = 0;
    /// The last frame the file says anything about.
    long LastFrame() const;
};

/// A replay ready to play, or one line saying what is wrong with the file.
struct ReplayLoad {
    Replay replay;
    std::optional<std::string> error;
};

/// Reads and checks `file` (a regular file of at most 256 MiB, every line well formed, frames
/// in order, every input applicable).
ReplayLoad LoadReplayFile(const std::filesystem::path& file);

/// The lines of a replay file, as the run writes them.
std::string ReplaySetupLine(const ReplaySetup& setup);
std::string ReplayFrameLine(long frame, const ReplayFrame& part);
std::string ReplayEndLine(long frame, std::uint64_t hash);
