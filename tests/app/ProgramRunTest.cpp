// Whole runs of the program, as a player starts it: what it writes, what it leaves alone and
// the status it exits with.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

struct Outcome {
    int status = -1;
    std::string err;  // what it printed on standard error
};

class ProgramRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("roadwreck-run-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        data = dir / "data";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program headless on the shipped content with its own data folder.
    Outcome Start(std::vector<std::string> args, const char* out = "/dev/null") {
        args.insert(args.begin(), {std::string(ROADWRECK_BINARY_DIR) + "/app/roadwreck", "--headless", "--content",
                                   std::string(ROADWRECK_SOURCE_DIR) + "/content", "--data-dir", data.string()});
        const fs::path errFile = dir / "stderr.txt";
        const pid_t child = ::fork();
        if (child == 0) {
            const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int output = ::open(out, O_WRONLY);
            ::dup2(err, 2);
            ::dup2(output, 1);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        Outcome run;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        run.err = ReadFile(errFile);
        return run;
    }

    fs::path dir;
    fs::path data;
};

// Usage errors are found before the run: status 2, and nothing of the run (no trace, no
// data folder) is there afterwards.
TEST_F(ProgramRunTest, UsageErrorsExitWithTwoBeforeTheRunStarts) {
    WriteFile(dir / "binary.script", std::string("\x01\x02\x03garbage\xff", 11));
    const std::vector<std::vector<std::string>> rows = {
        {"--no-render", "--screenshot", (dir / "shot.png").string()},
        {"--frames", "5", "--at-frame", "10", "--screenshot", (dir / "shot.png").string()},
        {"--input-script", dir.string()},
        {"--input-script", (dir / "binary.script").string()},
        {"--input-script", (dir / "missing.script").string()},
        {"--content", (dir / "missing").string()},
        {"--content", (dir / "loop").string()},
    };
    fs::create_symlink("loop", dir / "loop");
    for (std::vector<std::string> args : rows) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        args.insert(args.begin(), {"--frames", "30", "--trace", (dir / "trace.jsonl").string()});
        fs::remove_all(data);
        fs::remove(dir / "trace.jsonl");
        const Outcome run = Start(args);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.err.find('\x01'), std::string::npos) << "the script is echoed raw: " << run.err;
        EXPECT_FALSE(fs::exists(dir / "trace.jsonl")) << "the run started";
        EXPECT_FALSE(fs::exists(data)) << "the run started";
    }
}

// An output the player asked for that cannot be written fails the run, in one line.
TEST_F(ProgramRunTest, AnOutputThatCannotBeWrittenFailsTheRun) {
    const Outcome trace = Start({"--no-render", "--frames", "30", "--trace", "/dev/full"});
    EXPECT_EQ(trace.status, 1) << trace.err;
    EXPECT_NE(trace.err.find("trace: cannot write '/dev/full'"), std::string::npos) << trace.err;

    const Outcome shot = Start({"--frames", "2", "--screenshot", "/dev/full"});
    if (shot.err.find("cannot open") != std::string::npos || shot.err.find("OpenGL") != std::string::npos)
        GTEST_SKIP() << "no headless rendering here: " << shot.err;
    EXPECT_EQ(shot.status, 1) << shot.err;
    EXPECT_NE(shot.err.find("cannot write screenshot '/dev/full'"), std::string::npos) << shot.err;
    EXPECT_EQ(shot.err.find("written to"), std::string::npos) << shot.err;
}

// The frame-time figures go to standard output; a full one loses them and fails the run.
TEST_F(ProgramRunTest, FiguresThatCannotBePrintedFailTheRun) {
    const Outcome full = Start({"--no-render", "--frames", "30", "--print-frame-times"}, "/dev/full");
    EXPECT_EQ(full.status, 1) << full.err;
    EXPECT_NE(full.err.find("cannot write to standard output"), std::string::npos) << full.err;
    EXPECT_EQ(Start({"--no-render", "--frames", "30", "--print-frame-times"}).status, 0);
}

// A run on a good save carries it on: the file is replaced by its next version only, nothing
// is set aside as damaged and the progress is all there.
TEST_F(ProgramRunTest, AGoodSaveIsCarriedOnAndNeverSetAside) {
    fs::create_directories(data);
    const std::string document =
        R"({"Game":{"Level":{"Value":3},"Coins":{"Value":450},"Upgrades":{"Mass":{"Level":{"Value":2},"Cost":{"Value":300}},)"
        R"("Power":{"Level":{"Value":0},"Cost":{"Value":100}},"Size":{"Level":{"Value":1},"Cost":{"Value":200}}}},)"
        R"("Settings":{"SoundEnabled":{"Value":false},"VibrationEnabled":{"Value":true}}})";
    WriteFile(data / "prefs.json", nlohmann::ordered_json{{"Data", document}, {"Other", 5}}.dump());
    for (int run = 0; run < 2; ++run) {
        const Outcome result = Start({"--no-render", "--frames", "120"});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err.find("prefs:"), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find("save:"), std::string::npos) << result.err;
    }
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    const auto prefs = nlohmann::json::parse(ReadFile(data / "prefs.json"));
    EXPECT_FALSE(prefs.contains("Data.damaged"));
    EXPECT_EQ(prefs["Other"], 5);
    const auto saved = nlohmann::json::parse(prefs["Data"].get<std::string>());
    EXPECT_GE(saved["Game"]["Level"]["Value"].get<int>(), 3);
    EXPECT_GE(saved["Game"]["Coins"]["Value"].get<int>(), 450);
    EXPECT_EQ(saved["Game"]["Upgrades"]["Mass"]["Level"]["Value"], 2);
    EXPECT_EQ(saved["Settings"]["SoundEnabled"]["Value"], false);
}

// A second program on the same data folder plays but never writes: the first one's files
// stay byte for byte, and it says so once.
TEST_F(ProgramRunTest, ASecondProgramOnTheSameFolderLeavesItsFilesAlone) {
    fs::create_directories(data);
    const std::string prefs = R"({"Data":"{\"Game\":{\"Level\":{\"Value\":2}}}"})";
    WriteFile(data / "prefs.json", prefs);
    const int lock = ::open((data / "prefs.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);  // the first program holds the folder
    const Outcome run = Start({"--no-render", "--frames", "120"});
    ::close(lock);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("another program"), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(data / "prefs.json"), prefs);
    EXPECT_FALSE(fs::exists(data / "analytics.jsonl"));
    EXPECT_FALSE(fs::exists(data / "prefs.json.bak"));
}

// Every kind of input a script carries plays the program: a key or a pad button held and let
// go launches the wheel as a finger does; after the window loses the focus, the press that
// ends the pause goes no further.
TEST_F(ProgramRunTest, ScriptedKeysAndPadsPlayAndAPauseSwallowsThePressThatEndsIt) {
    struct Row {
        const char* script;
        bool launches;
    };
    const Row rows[] = {
        {"200 keydown Space\n230 keyup Space\n", true},
        {"200 keydown Enter\n230 keyup Enter\n", true},
        {"200 paddown South\n210 padaxis LeftX 0.8\n230 padup South\n", true},
        {"200 focus off\n210 keydown Space\n230 keyup Space\n", false},
        {"200 focus off\n210 keydown Space\n230 keyup Space\n240 keydown Space\n260 keyup Space\n", true},
    };
    for (const Row& row : rows) {
        const fs::path script = dir / "input.script";
        const fs::path trace = dir / "trace.jsonl";
        WriteFile(script, row.script);
        fs::remove_all(data);
        const Outcome run = Start({"--no-render", "--frames", "300", "--input-script", script.string(), "--trace", trace.string()});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string events = ReadFile(trace);
        EXPECT_EQ(events.find("\"OnRelease\"") != std::string::npos, row.launches) << row.script;
    }
}

}  // namespace

// The bot plays three levels of the program as a player starts it, and its summary tells the
// whole story: every level won, and the saved balance is what the levels paid minus what the
// upgrades cost. The trace holds the moments of play the summary counts.
TEST_F(ProgramRunTest, TheBotWinsThreeLevelsAndItsSummaryBalances) {
    const fs::path summaryFile = dir / "summary.json";
    const fs::path traceFile = dir / "trace.jsonl";
    const Outcome run = Start({"--no-render", "--autoplay", "--levels", "3", "--frames", "20000", "--summary",
                               summaryFile.string(), "--trace", traceFile.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json summary = nlohmann::json::parse(ReadFile(summaryFile));
    ASSERT_GE(summary["levels"].size(), 3u);
    long long earned = 0, spent = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const nlohmann::json& level = summary["levels"][i];
        EXPECT_TRUE(level["won"].get<bool>()) << level.dump();
        EXPECT_EQ(level["level"].get<int>(), static_cast<int>(i) + 1);
        EXPECT_EQ(level["coinsEarned"].get<int>(), level["collectedCoins"].get<int>() + level["reward"].get<int>());
        earned += level["coinsEarned"].get<int>();
        spent += level["coinsSpent"].get<int>();
        EXPECT_EQ(level["coinsAfter"].get<long long>(), earned - spent) << level.dump();
    }
    EXPECT_GT(summary["frameCost"]["frames"].get<long>(), 0);

    // The balance the summary shows is the one saved.
    const nlohmann::json prefs = nlohmann::json::parse(ReadFile(data / "prefs.json"));
    const nlohmann::json saved = nlohmann::json::parse(prefs["Data"].get<std::string>());
    EXPECT_EQ(saved["Game"]["Coins"]["Value"].get<long long>(), earned - spent);

    const std::string trace = ReadFile(traceFile);
    for (const char* event : {"\"OnRelease\"", "\"OnJointBroken\"", "\"OnFinishEntered\"", "\"OnSegmentReached\"",
                              "\"OnRewardPaid\""})
        EXPECT_NE(trace.find(event), std::string::npos) << event;
}

// The content check reads and builds everything and plays nothing: the shipped folder is all
// "ok"; a spoilt copy gets one line per file, the bad ones naming the place and what was
// expected (a level naming a bad car file names that file), and the run fails.
TEST_F(ProgramRunTest, TheContentCheckGivesOneVerdictPerFileAndFailsOnAnyFault) {
    const fs::path out = dir / "stdout.txt";
    WriteFile(out, "");
    ASSERT_EQ(Start({"--check-content"}, out.c_str()).status, 0);
    std::istringstream shipped(ReadFile(out));
    int levels = 0;
    for (std::string line; std::getline(shipped, line);) {
        EXPECT_EQ(line.rfind("ok ", 0), 0u) << line;
        levels += line.rfind("ok levels/", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(levels, static_cast<int>(std::distance(fs::directory_iterator(fs::path(ROADWRECK_SOURCE_DIR) / "content" / "levels"),
                                                     fs::directory_iterator())));
    EXPECT_FALSE(fs::exists(data)) << "nothing is played, so nothing is saved";

    const fs::path spoilt = dir / "content";
    fs::copy(fs::path(ROADWRECK_SOURCE_DIR) / "content", spoilt, fs::copy_options::recursive);
    WriteFile(spoilt / "levels" / "02.json", R"({"name": "B", "cars": [{"kind": "tank", "position": [0, 0, 30]}]})");
    WriteFile(spoilt / "levels" / "03.json", R"({"name": "C", "finish": {"segmentCount": 4, "wallCount": 3}})");
    WriteFile(spoilt / "cars" / "sedan.json", R"({"name": "Sedan"})");
    WriteFile(out, "");
    ASSERT_EQ(Start({"--check-content", "--content", spoilt.string()}, out.c_str()).status, 1);
    const std::string report = ReadFile(out);
    for (const char* line : {"levels/02.json: /cars/0/kind: expected the name of an existing file in cars/ (no file cars/tank.json)\n",
                             "levels/03.json: /finish/wallCount: expected walls that stand on the 4 segments",
                             "cars/sedan.json: /palette: expected", "ok cars/hatchback.json\n", "ok tuning.json\n"})
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    EXPECT_EQ(report.find("ok levels/02.json"), std::string::npos);
}
