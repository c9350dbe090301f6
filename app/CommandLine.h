#pragma once
// The program's command line: a table of flags, each with its help line and parser.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// Everything the command line can set; defaults are what a plain `roadwreck` does.
struct Options {
    bool headless = false;
    long frames = -1;                  // stop after this many frames; -1 runs until quit
    double frameTime = 1.0 / 60.0;     // seconds per frame of a headless run
    std::filesystem::path dataDir;     // empty: the platform default
    std::filesystem::path contentDir;  // empty: found beside the program or in the source tree
    std::uint64_t seed = 1;
    bool verbose = false;
    std::filesystem::path trace;       // empty: no trace
    bool render = true;                // false: no window, no GL context, nothing drawn
    bool demo = false;                 // run the engine demo scene instead of the game
    std::filesystem::path screenshot;  // write a PNG of one frame (empty: none)
    long screenshotFrame = -1;         // the frame to capture; -1: the last frame of a --frames run, else the first
    bool printFrameTimes = false;      // print the frame cost figures at the end
    bool printStartup = false;         // print the start-up figures at the end
    std::filesystem::path inputScript; // input to play by frame number (empty: none)
    bool autoplay = false;             // the bot plays: launches, taps, buys upgrades, continues
    long levels = -1;                  // stop after this many won levels; -1 plays on
    long levelsPlayed = -1;            // stop after this many levels ended, won or lost; -1 plays on
    double botRelease = 0.96;          // share of the power ceiling the bot lets go at
    std::optional<double> botAim;      // degrees the bot aims off straight ahead (none: at the nearest car)
    double botTaps = 1.0 / 0.18;       // taps per second of the bot in the finish
    std::optional<std::array<int, 3>> botUpgrades;  // Mass, Power, Size levels the bot plays with
    bool botMoveOn = false;            // after a lost level the bot goes on to the next
    std::filesystem::path summary;     // write the run summary (JSON) at exit (empty: none)
    bool checkContent = false;         // read and build every content file, print a verdict per file, play nothing
    std::filesystem::path audioOut;    // write the mixed sound to this WAV file instead of a device (empty: none)
    int windowWidth = 0;               // window or headless surface size (0: the default)
    int windowHeight = 0;
    bool pauseOnFocusLoss = true;      // losing the window's focus pauses the game
    std::filesystem::path record;      // write a replay file of the run (empty: none)
    std::filesystem::path replay;      // play a replay file and check it (empty: none)
    bool help = false;
};

/// Result of parsing: the options, or one line saying what is wrong.
struct ParseResult {
    Options options;
    std::optional<std::string> error;
};

/// Parses argv (without the program name), then checks the options against each other.
ParseResult ParseCommandLine(const std::vector<std::string>& args);
/// What is wrong with options that are each fine but not together (a screenshot without
/// rendering, a screenshot frame the run never reaches), or nothing.
std::optional<std::string> CheckCombinations(const Options& options);
/// The text `--help` prints.
std::string HelpText();
