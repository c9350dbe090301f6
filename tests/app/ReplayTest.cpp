// Replay files across processes: a run recorded by one program plays the same in another, an
// edited file stops at the frame where play goes another way, and a file of other content or
// one that cannot be read is refused before the run. And the golden run: the bot over the first
// levels against the hashes checked into tests/golden.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

using testsupport::ProgramOutcome;

using testsupport::ReadFile;
using testsupport::WriteFile;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The hash lines of a replay file ("frame N hash H"), for comparing two runs.
std::vector<std::string> Hashes(const std::string& text) {
    static const std::regex hashLine(R"re(^\{"(frame|end)":(\d+),"hash":"([0-9a-f]{16})"\}$)re");
    std::vector<std::string> out;
    std::smatch m;
    for (const std::string& line : Lines(text))
        if (std::regex_match(line, m, hashLine)) out.push_back("frame " + m[2].str() + " hash " + m[3].str());
    return out;
}

const std::string Content = std::string(ROADWRECK_SOURCE_DIR) + "/content";

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("roadwreck-replay-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    ProgramOutcome Record(const fs::path& file, std::vector<std::string> args) {
        args.insert(args.begin(), {"--headless", "--no-render", "--content", Content, "--data-dir",
                                   (dir / ("data-" + file.stem().string())).string(), "--record", file.string()});
        return testsupport::RunProgram(std::move(args), dir / "stderr.txt");
    }
    ProgramOutcome Replay(const fs::path& file, std::vector<std::string> args = {"--no-render"},
                          const std::string& content = Content) {
        args.insert(args.begin(), {"--headless", "--content", content, "--replay", file.string()});
        return testsupport::RunProgram(std::move(args), dir / "stderr.txt");
    }

    fs::path dir;
};

TEST_F(ReplayTest, ARecordedBotRunReplaysExactlyInAnotherProcess) {
    const fs::path file = dir / "bot.jsonl";
    ASSERT_EQ(Record(file, {"--autoplay", "--levels", "1", "--seed", "9"}).status, 0);
    const std::string text = ReadFile(file);
    ASSERT_GE(Hashes(text).size(), 3u) << text.substr(0, 400);
    EXPECT_NE(text.find("\"press\":true"), std::string::npos) << "the bot's input is in the file";

    const ProgramOutcome replay = Replay(file);
    EXPECT_EQ(replay.status, 0) << replay.err;
    // Drawn or not, the game holds the same state: the first frames replay with rendering too.
    const ProgramOutcome drawn = Replay(file, {"--frames", "240"});
    EXPECT_EQ(drawn.status, 0) << drawn.err;
}

// A scripted launch: press at 90, drag at 100, release at 121; hashes at 60, 120, 180...
TEST_F(ReplayTest, AnEditedFileStopsAtTheFirstFrameThatDiffers) {
    WriteFile(dir / "launch.script", "90 down 360 520\n100 move 400 500\n121 up 540 460\n");
    const fs::path file = dir / "launch.jsonl";
    ASSERT_EQ(Record(file, {"--frames", "400", "--input-script", (dir / "launch.script").string()}).status, 0);
    const std::string text = ReadFile(file);
    ASSERT_NE(text.find("{\"frame\":121,\"input\""), std::string::npos) << text;

    struct Edit {
        const char* name;
        std::regex from;
        std::string to;
        const char* firstFrame;
    };
    const Edit edits[] = {
        {"a hash changed", std::regex(R"("frame":240,"hash":"[0-9a-f]{16}")"), R"("frame":240,"hash":"0123456789abcdef")", "frame 240 "},
        {"the release moved 20 frames later", std::regex(R"(\{"frame":121,"input")"), R"({"frame":141,"input")", "frame 180 "},
        {"the end's hash changed", std::regex(R"("end":400,"hash":"[0-9a-f]{16}")"), R"("end":400,"hash":"0123456789abcdef")", "frame 400 "},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        const fs::path edited = dir / "edited.jsonl";
        WriteFile(edited, std::regex_replace(text, edit.from, edit.to));
        ASSERT_NE(ReadFile(edited), text);
        const ProgramOutcome run = Replay(edited);
        EXPECT_EQ(run.status, 1);
        const std::string last = Lines(run.err).empty() ? "" : Lines(run.err).back();
        EXPECT_NE(last.find(edit.firstFrame), std::string::npos) << run.err;
        EXPECT_NE(last.find("differs from the recording"), std::string::npos) << run.err;
    }
}

// The window lost the focus at 60 and a press at 100 ended the pause: the replay pauses and goes
// on at the same frames, whatever its own window does.
TEST_F(ReplayTest, APauseReplaysAtItsFrames) {
    WriteFile(dir / "pause.script", "60 focus off\n100 tap 360 600\n");
    const fs::path file = dir / "pause.jsonl";
    ASSERT_EQ(Record(file, {"--frames", "200", "--input-script", (dir / "pause.script").string()}).status, 0);
    const std::string text = ReadFile(file);
    ASSERT_NE(text.find(R"({"frame":60,"paused":true)"), std::string::npos) << text;
    const ProgramOutcome run = Replay(file);
    EXPECT_EQ(run.status, 0) << run.err;
    WriteFile(dir / "unpaused.jsonl", std::regex_replace(text, std::regex(R"("paused":true,)"), ""));
    const ProgramOutcome unpaused = Replay(dir / "unpaused.jsonl");
    EXPECT_EQ(unpaused.status, 1);
    EXPECT_NE(unpaused.err.find("frame 60 differs"), std::string::npos) << unpaused.err;
}

TEST_F(ReplayTest, FilesThatCannotBePlayedAreRefusedWithOneLine) {
    const fs::path file = dir / "short.jsonl";
    ASSERT_EQ(Record(file, {"--frames", "120"}).status, 0);
    const std::string text = ReadFile(file);

    // The same file against content with one byte more.
    const fs::path other = dir / "content";
    fs::copy(Content, other, fs::copy_options::recursive);
    std::ofstream(other / "tuning.json", std::ios::app) << "\n";
    const ProgramOutcome refused = Replay(file, {"--no-render"}, other.string());
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(Lines(refused.err).size(), 1u) << refused.err;
    EXPECT_NE(refused.err.find("recorded with other content"), std::string::npos) << refused.err;

    const std::string unfinished = text.substr(0, text.rfind("{\"end\""));
    const std::pair<const char*, std::string> broken[] = {
        {"an input of a kind this program does not know", unfinished + "{\"frame\":200,\"input\":{\"pad\":[1,0]}}\n"},
        {"frames out of order", unfinished + "{\"frame\":5,\"input\":{\"press\":true}}\n"},
        {"a line after the end", text + "{\"frame\":500,\"input\":{\"press\":true}}\n"},
        {"not a replay file", "{\"frame\":1}\n"},
        {"not JSON", "\x01\x02garbage\n"},
        {"nested past any save", text.substr(0, text.find('\n') + 1) + std::string(100000, '[') + "\n"},
    };
    for (const auto& [name, bad] : broken) {
        SCOPED_TRACE(name);
        WriteFile(dir / "bad.jsonl", bad);
        const ProgramOutcome run = Replay(dir / "bad.jsonl");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    }
}

// A replay sets the run's seed, frame time, bot, input and save itself: options that would set
// them too are usage errors, as is recording the engine demo.
TEST(ReplayOptions, OptionsTheFileSetsAreRefusedWithIt) {
    const std::vector<std::vector<std::string>> refused = {
        {"--replay", "r.jsonl", "--seed", "3"},       {"--replay", "r.jsonl", "--frame-time", "0.02"},
        {"--replay", "r.jsonl", "--autoplay"},        {"--replay", "r.jsonl", "--levels", "2"},
        {"--replay", "r.jsonl", "--input-script", "s"}, {"--replay", "r.jsonl", "--data-dir", "d"},
        {"--replay", "r.jsonl", "--record", "s.jsonl"}, {"--record", "r.jsonl", "--demo"},
    };
    for (const auto& args : refused) {
        SCOPED_TRACE(args[2]);
        EXPECT_TRUE(ParseCommandLine(args).error);
    }
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--replay", "r.jsonl", "--frames", "10", "--trace", "t", "--summary", "s"},
          {"--record", "r.jsonl", "--autoplay", "--seed", "3", "--levels", "2"}}) {
        const ParseResult parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.error) << *parsed.error;
    }
}

// The bot over levels 1-3 with seed 1 plays exactly as the run checked into tests/golden.
TEST_F(ReplayTest, TheBotPlaysTheGoldenRun) {
    const fs::path golden = fs::path(ROADWRECK_SOURCE_DIR) / "tests/golden/bot-levels-1-3.jsonl";
    const fs::path now = dir / "golden-now.jsonl";
    const ProgramOutcome run = testsupport::RunCommand(
        {"/usr/bin/env", "ROADWRECK=" + std::string(ROADWRECK_BINARY_DIR) + "/app/roadwreck", "bash",
         std::string(ROADWRECK_SOURCE_DIR) + "/scripts/update-golden.sh", now.string()},
        dir / "stderr.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> expected = Hashes(ReadFile(golden));
    const std::vector<std::string> actual = Hashes(ReadFile(now));
    ASSERT_FALSE(expected.empty()) << golden << " holds no hashes";
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const std::string want = i < expected.size() ? expected[i] : "(the golden run had ended)";
        const std::string got = i < actual.size() ? actual[i] : "(this run had ended)";
        if (want != got) {
            FAIL() << "the bot's run over levels 1-3 differs from " << golden << ": golden " << want << ", now " << got
                   << ".\nIf play changed on purpose, rewrite the golden run with\n    bash scripts/update-golden.sh\n"
                   << "and commit tests/golden/bot-levels-1-3.jsonl with the change.";
        }
    }
}

}  // namespace
