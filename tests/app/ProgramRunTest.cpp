// Whole runs of the program, as a player starts it: what it writes, what it leaves alone and
// the status it exits with.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

// The lines of a run's log that tell of a problem (the rest is "info:" and "debug:").
int ProblemLines(const std::string& log) {
    int count = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("info:", 0) != 0 && line.rfind("debug:", 0) != 0) ++count;
    return count;
}

using Outcome = testsupport::ProgramOutcome;

class ProgramRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("roadwreck-run-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        data = dir / "data";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program headless on the shipped content with its own data folder, with `env`
    // (NAME=value) added to its environment.
    Outcome Start(std::vector<std::string> args, const char* out = "/dev/null", std::vector<std::string> env = {}) {
        // The shipped content, unless the run names a folder of its own.
        if (std::find(args.begin(), args.end(), "--content") == args.end())
            args.insert(args.begin(), {"--content", std::string(ROADWRECK_SOURCE_DIR) + "/content"});
        args.insert(args.begin(), {std::string(ROADWRECK_BINARY_DIR) + "/app/roadwreck", "--headless", "--data-dir", data.string()});
        return testsupport::RunCommand(std::move(args), dir / "stderr.txt", out, std::move(env));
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

// A trace that cannot be opened is a bad value found before the run, in one line; a data
// folder the run cannot save in fails the run, as an output lost.
TEST_F(ProgramRunTest, ATraceOrADataFolderThatCannotBeUsedSaysSoInOneLine) {
    const Outcome trace = Start({"--no-render", "--frames", "30", "--trace", (dir / "none" / "t.jsonl").string()});
    EXPECT_EQ(trace.status, 2) << trace.err;
    EXPECT_EQ(std::count(trace.err.begin(), trace.err.end(), '\n'), 1) << trace.err;
    EXPECT_NE(trace.err.find("--trace: cannot write"), std::string::npos) << trace.err;

    // Root may write anywhere: the folders are made unusable by what stands in their place.
    struct Row {
        const char* what;
        std::function<void()> make;
    };
    const Row rows[] = {
        {"the data folder is a file", [&] { WriteFile(data, "x"); }},
        {"its lock is a folder", [&] { fs::create_directories(data / "prefs.lock"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove_all(data);
        row.make();
        const Outcome run = Start({"--no-render", "--frames", "30"});
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(ProblemLines(run.err), 1) << run.err;
        EXPECT_NE(run.err.find("will not save its progress"), std::string::npos) << run.err;
    }
}

// A link in the data folder never takes a write out of it: the run replaces it by a file of
// its own, says so in one line, and what the link named stays as it was (or missing).
TEST_F(ProgramRunTest, LinksInTheDataFolderAreReplacedAndWhatTheyNameIsLeftAlone) {
    const fs::path elsewhere = dir / "elsewhere";
    for (const char* name : {"analytics.jsonl", "prefs.lock", "prefs.json"}) {
        for (const bool dangling : {true, false}) {
            SCOPED_TRACE(std::string(name) + (dangling ? " dangling" : " to a file elsewhere"));
            fs::remove_all(data);
            fs::remove(elsewhere);
            fs::create_directories(data);
            if (!dangling) WriteFile(elsewhere, "keep");
            fs::create_symlink(elsewhere, data / name);
            const Outcome run = Start({"--no-render", "--frames", "30"});
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / name))) << "the link is still there";
            if (dangling) EXPECT_FALSE(fs::exists(elsewhere)) << "created through the link";
            else EXPECT_EQ(ReadFile(elsewhere), "keep") << "written through the link";
            if (std::string(name) != "prefs.json") {
                EXPECT_EQ(ProblemLines(run.err), 1) << run.err;
                EXPECT_NE(run.err.find("was a link"), std::string::npos) << run.err;
            }
        }
    }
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

// A shot once found to leave the crash views on empty road: Three Lanes (level 24), let go near
// the top of the bar and aimed 5 degrees to the right. Every frame those views film holds the
// wheel or a part of a car.
TEST_F(ProgramRunTest, TheCrashViewsOfAWideShotOnThreeLanesKeepTheWheelOrACarInSight) {
    fs::create_directories(data);
    WriteFile(data / "prefs.json", R"({"Data":"{\"Game\":{\"Level\":{\"Value\":24}}}","AH_GA_Level":24})");
    const fs::path summaryFile = dir / "summary.json";
    const Outcome run = Start({"--no-render", "--autoplay", "--levels-played", "1", "--frames", "6000", "--seed", "1",
                               "--bot-release", "0.96", "--bot-aim", "5", "--bot-upgrades", "0,0,0", "--summary",
                               summaryFile.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json level = nlohmann::json::parse(ReadFile(summaryFile))["levels"].at(0);
    EXPECT_EQ(level["level"].get<int>(), 24);
    EXPECT_GT(level["crashFrames"].get<long>(), 0) << "the shot wrecks cars";
    EXPECT_EQ(level["crashFramesWithoutSubject"].get<long>(), 0);
}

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
    // The costliest frame comes with the level it was in and the events the trace holds near it.
    const nlohmann::json& worst = summary["frameCost"]["worstFrames"].at(0);
    EXPECT_DOUBLE_EQ(worst["ms"].get<double>(), summary["frameCost"]["worstMs"].get<double>());
    EXPECT_GE(worst["level"].get<int>(), 0);
    EXPECT_LE(worst["level"].get<int>(), 3);
    EXPECT_TRUE(worst["events"].is_array());
    EXPECT_GE(summary["frameCost"]["p99OverMedian"].get<double>(), 1.0);
    // The start in order: the first frame, the first level loaded within the frames before the
    // first one that takes input.
    const nlohmann::json& startup = summary["startup"];
    ASSERT_TRUE(startup["firstInputMs"].is_number()) << startup.dump();
    EXPECT_GT(startup["firstFrameMs"].get<double>(), 0.0);
    EXPECT_GT(startup["firstInputMs"].get<double>(), startup["firstFrameMs"].get<double>());
    EXPECT_GT(startup["firstLevelLoadMs"].get<double>(), 0.0);
    EXPECT_LT(startup["firstLevelLoadMs"].get<double>(), startup["firstInputMs"].get<double>());
    EXPECT_GT(startup["firstInputFrame"].get<long>(), 1);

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
    for (const char* line : {"levels/02.json: /cars/0/kind: expected the name of an existing file in cars/ (cars/tank.json is no file)\n",
                             "levels/03.json: /finish/wallCount: expected walls that stand on the 4 segments",
                             "cars/sedan.json: /palette: expected", "ok cars/hatchback.json\n", "ok tuning.json\n"})
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    EXPECT_EQ(report.find("ok levels/02.json"), std::string::npos);
}

namespace {

// The saved level, the coins saved plus those spent on the upgrades saved (an upgrade at
// level L has cost 100 + 200 + ... + 100 L: purchases leave it as it is, a reward adds to it),
// and the level analytics reports next.
struct SavedProgress {
    int level = 0;
    long long worth = 0;
    int analyticsLevel = 1;
    bool operator==(const SavedProgress&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SavedProgress& p) {
    return out << "level " << p.level << ", worth " << p.worth << " coins, analytics at Level_" << p.analyticsLevel;
}

SavedProgress SavedIn(const fs::path& data) {
    const nlohmann::json prefs = nlohmann::json::parse(ReadFile(data / "prefs.json"));
    const nlohmann::json game = nlohmann::json::parse(prefs["Data"].get<std::string>())["Game"];
    long long worth = game["Coins"]["Value"].get<long long>();
    for (const auto& [name, upgrade] : game["Upgrades"].items()) {
        const long long level = upgrade["Level"]["Value"].get<long long>();
        worth += 100 * level * (level + 1) / 2;
    }
    return {game["Level"]["Value"].get<int>(), worth, prefs.value("AH_GA_Level", 1)};
}

// The trace's events in order ("OnLevelEnd", ...), each with its argument when it has one.
std::vector<std::pair<std::string, nlohmann::json>> TraceEvents(const fs::path& file) {
    std::vector<std::pair<std::string, nlohmann::json>> events;
    std::istringstream lines(ReadFile(file));
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        events.emplace_back(entry["event"].get<std::string>(), entry.value("arg", nlohmann::json()));
    }
    return events;
}

int CountOf(const std::vector<std::pair<std::string, nlohmann::json>>& events, const std::string& name) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.first == name; }));
}

}  // namespace

// The bot's run is killed (SIGKILL, at an exact write) at every moment around its first two
// wins: it watches the first win's coins land before it goes on, and goes on while the second
// win's coins still fly. Whenever it died, the next start finds each reward once and never
// plays a won level again; a kill before the win's one write finds the level unwon and unpaid.
TEST_F(ProgramRunTest, AKillAtAnyMomentOfTheWinScreenLeavesTheRewardOnceAndTheLevelWonOnce) {
    const std::vector<std::string> bot = {"--no-render", "--autoplay", "--frames", "20000"};
    const fs::path traceFile = dir / "trace.jsonl";
    auto withTrace = [&](std::vector<std::string> args) {
        args.insert(args.end(), {"--trace", traceFile.string()});
        return args;
    };
    // Uninterrupted runs give what each win leaves saved: the second run stops as level 3 loads.
    std::vector<std::string> reference = withTrace(bot);
    reference.insert(reference.end(), {"--levels", "2"});
    ASSERT_EQ(Start(reference).status, 0);
    const auto events = TraceEvents(traceFile);
    std::vector<long long> rewards;
    for (const auto& [name, arg] : events)
        if (name == "OnRewardPaid") rewards.push_back(arg.get<long long>());
    ASSERT_EQ(rewards.size(), 2u);
    const SavedProgress afterSecondWin = SavedIn(data);
    ASSERT_EQ(afterSecondWin.level, 3);
    fs::remove_all(data);
    reference.back() = "1";
    ASSERT_EQ(Start(reference).status, 0);
    const SavedProgress afterFirstWin = SavedIn(data);
    ASSERT_EQ(afterFirstWin.level, 2);
    // The bot's two orders: the first win's coins land before continue, the second's after.
    auto indexOf = [&](const std::string& name, int nth) {
        for (std::size_t i = 0; i < events.size(); ++i)
            if (events[i].first == name && --nth == 0) return i;
        return events.size();
    };
    ASSERT_LT(indexOf("OnRewardLanded", 1), indexOf("OnShowFadeUI", 2));
    ASSERT_GT(indexOf("OnRewardLanded", 2), indexOf("OnShowFadeUI", 3));

    const SavedProgress beforeFirstWin{1, afterFirstWin.worth - rewards[0], 1};
    struct Row {
        const char* moment;
        const char* event;  // the trace line the kill follows
        int nth;
        bool atNextSave;    // ...or the first save after it
        SavedProgress expected;
    };
    const Row rows[] = {
        {"won, before the win's write", "OnRewardPaid", 1, false, beforeFirstWin},
        {"the win's write (analytics, reward and next level)", "OnLevelEnd", 1, true, afterFirstWin},
        {"mid burst", "OnRewardBurst", 1, false, afterFirstWin},
        {"coins landed, before continue", "OnRewardLanded", 1, false, afterFirstWin},
        {"continue pressed (the load's write)", "OnShowFadeUI", 2, false, afterFirstWin},
        {"the next level loaded", "OnLevelLoaded", 2, false, afterFirstWin},
        {"second win's write", "OnLevelEnd", 2, true, afterSecondWin},
        {"second win mid burst", "OnRewardBurst", 2, false, afterSecondWin},
        {"continue pressed while the coins fly", "OnShowFadeUI", 3, false, afterSecondWin},
        {"coins landed during the next level", "OnRewardLanded", 2, false, afterSecondWin},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.moment);
        fs::remove_all(data);
        std::vector<std::string> env = {std::string("LD_PRELOAD=") + KILL_AT_WRITE_LIBRARY,
                                        std::string("KILL_AT_WRITE_OF=\"event\":\"") + row.event + "\"",
                                        "KILL_AT_WRITE_NTH=" + std::to_string(row.nth),
                                        // A sanitized program runs the library's calls after its own start.
                                        "ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0"};
        if (row.atNextSave) env.push_back("KILL_AT_NEXT_SAVE=1");
        const Outcome killed = Start(withTrace(bot), "/dev/null", env);
        ASSERT_EQ(killed.status, 128 + SIGKILL) << killed.err;
        const auto seen = TraceEvents(traceFile);
        EXPECT_EQ(CountOf(seen, row.event), row.nth) << "killed at its moment";
        EXPECT_EQ(SavedIn(data), row.expected);

        // The next start plays the level the save names and keeps what it holds.
        const Outcome next = Start(withTrace({"--no-render", "--frames", "30"}));
        ASSERT_EQ(next.status, 0) << next.err;
        const auto restarted = TraceEvents(traceFile);
        ASSERT_GE(CountOf(restarted, "OnLevelStartLoading"), 1);
        for (const auto& [name, arg] : restarted) {
            if (name == "OnLevelStartLoading") {
                EXPECT_EQ(arg.get<int>(), row.expected.level);
            }
        }
        EXPECT_EQ(SavedIn(data), row.expected);
        for (const auto& entry : fs::directory_iterator(data))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    }
}
