// The sound of whole bot runs, written with --audio-out and checked against the event trace:
// every car hit is heard over what came before it, nothing clips, and a player who turned
// the sound off hears nothing at all.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"

namespace fs = std::filesystem;

namespace {

// Sample frames per second, used to turn trace times into positions in the sound; one frame is two
// values.
constexpr int Rate = 44100;

// What one run left behind. `samples` stays empty when the sound file holds no more than its
// header, so tests check the status and the length too.
struct Heard {
    int status = -1;
    std::vector<std::int16_t> samples;  // interleaved stereo
    std::vector<nlohmann::json> trace;
};

// Runs the program with `args` (its standard error into `err`) and returns its exit status.
int RunProgram(std::vector<std::string> args, const fs::path& err = "/dev/null") {
    // The program's path must come first, since execv below takes argv[0] as the file to run.
    args.insert(args.begin(), {std::string(ROADWRECK_BINARY_DIR) + "/app/roadwreck", "--headless", "--no-render"});
    // execv replaces the whole calling process, so it has to run in a child and not in the test
    // itself.
    return testsupport::RunInChild([&] {
        const int quiet = ::open("/dev/null", O_WRONLY);
        // Truncated on each run, so a caller that reuses one `err` file counts the lines of its
        // latest run only.
        const int text = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(quiet, 1);
        ::dup2(text, 2);
        // These pointers lead into the strings of `args`, which must not change before execv; the
        // null pointer marks the end of the list.
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        // Reached only when execv fails. No test here expects 127, so a program that cannot be
        // started never passes for a refusal.
        return 127;
    });
}

class AudioOutTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("roadwreck-audio-" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id could bring its save along.
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    // The bot plays `levels` levels without drawing; the sound goes to a file.
    Heard Play(int levels) {
        // Both paths are the same on every call, so a test that plays twice compares the copies in
        // memory.
        const fs::path wav = dir / "run.wav", trace = dir / "run.jsonl";
        Heard run;
        run.status = RunProgram({"--autoplay", "--levels", std::to_string(levels), "--content",
                                 std::string(ROADWRECK_SOURCE_DIR) + "/content", "--data-dir", (dir / "data").string(),
                                 "--audio-out", wav.string(), "--trace", trace.string()});
        std::ifstream in(wav, std::ios::binary);
        in.seekg(0, std::ios::end);
        const auto bytes = static_cast<std::size_t>(in.tellg());
        if (bytes > 44) {
            // Past a 44-byte header each value takes two bytes: a file of 1044 bytes gives 500
            // values, or 250 stereo frames.
            run.samples.resize((bytes - 44) / 2);
            in.seekg(44);
            in.read(reinterpret_cast<char*>(run.samples.data()), static_cast<std::streamsize>(run.samples.size() * 2));
        }
        std::ifstream lines(trace);
        // Each line is parsed as JSON of its own; one cut short makes parse throw, which fails the
        // test.
        for (std::string line; std::getline(lines, line);) run.trace.push_back(nlohmann::json::parse(line));
        return run;
    }

    fs::path dir;
};

// Root mean square of both channels from `from` to `to` seconds of the run.
double Rms(const std::vector<std::int16_t>& samples, double from, double to) {
    // Whole frames are counted before doubling, so a window starts on the first value of a pair:
    // 1.5 s is frame 66150, index 132300.
    const auto first = static_cast<std::size_t>(std::max(0.0, from) * Rate) * 2;
    const auto last = std::min(samples.size(), static_cast<std::size_t>(to * Rate) * 2);
    // Three full-scale squares would already overflow an int, hence the double.
    double energy = 0.0;
    for (std::size_t i = first; i < last; ++i) energy += double(samples[i]) * samples[i];
    // An empty window counts as silence instead of dividing by zero.
    return last > first ? std::sqrt(energy / double(last - first)) : 0.0;
}

// Takes the hit times from the trace and measures the sound around them, so both must count time
// from the same start.
TEST_F(AudioOutTest, EveryCarHitIsHeardOverTheQuietBeforeItAndNothingClips) {
    const Heard run = Play(2);
    ASSERT_EQ(run.status, 0);
    int hits = 0;
    for (const nlohmann::json& moment : run.trace) {
        if (moment["event"] != "OnCarHit") continue;
        ++hits;
        const double at = moment["time"].get<double>();
        SCOPED_TRACE("car hit at " + std::to_string(at) + " s");
        // For a hit at 2.0 s, the stretch from 2.0 to 2.25 must be over 1.3 times as loud as that
        // from 1.5 to 1.9; the last tenth before the hit is in neither.
        EXPECT_GT(Rms(run.samples, at, at + 0.25), 1.3 * Rms(run.samples, at - 0.5, at - 0.1));
    }
    // A run without hits would pass the loop above with nothing checked.
    EXPECT_GE(hits, 2) << "the bot hit no cars";
    // Widened to int first, because -32768 has no positive 16-bit counterpart.
    for (std::int16_t s : run.samples) ASSERT_LT(std::abs(int(s)), 32767) << "a sample clips";
    EXPECT_GT(Rms(run.samples, 0.0, run.samples.size() / 2.0 / Rate), 100.0) << "the run is silent";
}

TEST_F(AudioOutTest, AFileThatCannotBeWrittenFailsTheRunInOneLine) {
    struct Case {
        std::string file;
        int status;  // 2: found before the run; 1: lost while writing
    };
    // A folder cannot be opened for writing, which shows at once; /dev/full opens normally and
    // then refuses the data written to it.
    for (const Case& c : {Case{dir.string(), 2}, Case{"/dev/full", 1}}) {
        SCOPED_TRACE(c.file);
        const fs::path err = dir / "stderr.txt";
        EXPECT_EQ(RunProgram({"--frames", "30", "--data-dir", (dir / "data").string(), "--audio-out", c.file}, err), c.status);
        std::ifstream in(err);
        std::string line, said;
        int lines = 0;
        while (std::getline(in, line))
            if (line.find("cannot write") != std::string::npos) {
                ++lines;
                said = line;
            }
        EXPECT_EQ(lines, 1) << said;
        EXPECT_NE(said.find("'" + c.file + "'"), std::string::npos) << said;
    }
}

TEST_F(AudioOutTest, TheSameRunWritesTheSameFile) {
    const Heard first = Play(1);
    fs::remove_all(dir / "data");  // the second run starts from a new player's save too
    fs::create_directories(dir / "data");
    const Heard second = Play(1);
    ASSERT_EQ(first.status, 0);
    // 441000 values are 5 s of stereo. Without this check two empty files would count as the same
    // sound.
    ASSERT_GT(first.samples.size(), static_cast<std::size_t>(10 * Rate));
    EXPECT_TRUE(first.samples == second.samples) << "two runs of one seed sound different";
}

TEST_F(AudioOutTest, WithTheSoundSwitchedOffTheFileIsSilent) {
    const std::string document =
        R"({"Game":{"Level":{"Value":1},"Coins":{"Value":0},"Upgrades":{"Mass":{"Level":{"Value":0},"Cost":{"Value":100}},)"
        R"("Power":{"Level":{"Value":0},"Cost":{"Value":100}},"Size":{"Level":{"Value":0},"Cost":{"Value":100}}}},)"
        R"("Settings":{"SoundEnabled":{"Value":false},"VibrationEnabled":{"Value":true}}})";
    // The save is JSON held as a string inside JSON, so dump() escapes the inner quotes. The
    // temporary stream closes at the end of the statement, before the run reads the file.
    std::ofstream(dir / "data" / "prefs.json") << nlohmann::json{{"Data", document}}.dump();
    const Heard run = Play(1);
    ASSERT_EQ(run.status, 0);
    // An empty file would pass the loop below.
    ASSERT_GT(run.samples.size(), static_cast<std::size_t>(10 * Rate));
    for (std::int16_t s : run.samples) ASSERT_EQ(s, 0);
}

}  // namespace
