/*
 * Checks that bad command lines and input scripts are turned down before a run, by calling
 * ParseCommandLine and LoadScriptFile directly without starting the program. Both give a result
 * whose `error` is set on refusal, and the tests look for a piece of its text, so the wording
 * around that piece may change. Errors caused by hostile or huge input must also stay short and on
 * one line. The script tests build their files in a folder made afresh for each test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "ScriptFile.h"

namespace fs = std::filesystem;

namespace {

// Options that are each fine but not together are found while parsing, before any run.
TEST(CommandLine, OptionsThatCannotGoTogetherAreUsageErrors) {
    struct Row {
        std::vector<std::string> args;
        const char* error;  // a piece of the one line; nullptr: accepted
    };
    // Some conflicts stand in both orders, since the verdict must not depend on which option comes
    // first. With 10 frames, frame 10 is accepted and 11 refused; without --frames, 500 is
    // accepted. 9223372036854775808 is one more than a signed 64-bit number holds.
    const Row rows[] = {
        {{"--no-render", "--screenshot", "a.png"}, "--screenshot needs rendering"},
        {{"--screenshot", "a.png", "--no-render"}, "--screenshot needs rendering"},
        {{"--frames", "10", "--at-frame", "11", "--screenshot", "a.png"}, "beyond the last frame"},
        {{"--at-frame", "11", "--frames", "10"}, "beyond the last frame"},
        {{"--frames", "10", "--at-frame", "10", "--screenshot", "a.png"}, nullptr},
        {{"--at-frame", "500", "--screenshot", "a.png"}, nullptr},
        {{"--frames", "9223372036854775808"}, "--frames expects"},
        {{"--levels", "3"}, "--levels counts the bot's won levels; it needs --autoplay"},
        {{"--levels", "3", "--autoplay"}, nullptr},
        {{"--demo", "--autoplay"}, "it cannot be used with --demo"},
        {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"--headless", "--frames=3", "--headless"}, "--headless is given twice"},
        {{"--bot-taps", "3"}, "need --autoplay"},
        {{"--bot-move-on", "--levels-played", "4"}, "need --autoplay"},
        {{"--autoplay", "--bot-upgrades", "10,0"}, "--bot-upgrades expects three levels"},
        {{"--autoplay", "--bot-upgrades", "10,0,21"}, "from 0 to 20"},
        {{"--autoplay", "--bot-upgrades", "10,,0"}, "--bot-upgrades expects"},
        {{"--autoplay", "--bot-release", "1.2"}, "--bot-release expects"},
        {{"--autoplay", "--bot-upgrades", "10,0,20", "--bot-release", "0.2", "--bot-aim", "-10", "--bot-taps", "0",
          "--bot-move-on", "--levels-played", "4"},
         nullptr},
    };
    for (const Row& row : rows) {
        const ParseResult parsed = ParseCommandLine(row.args);
        if (!row.error) {
            // The streamed message is evaluated only when the check fails, so an empty error is
            // not dereferenced.
            EXPECT_FALSE(parsed.error) << *parsed.error;
            continue;
        }
        // Must be an ASSERT: the next line dereferences the error. It ends the test, so later rows
        // are not tried.
        ASSERT_TRUE(parsed.error) << row.error;
        EXPECT_NE(parsed.error->find(row.error), std::string::npos) << *parsed.error;
    }
}

TEST(CommandLine, AWindowSizeIsWidthByHeightInPixels) {
    const ParseResult good = ParseCommandLine({"--window-size", "1920x1080", "--no-pause"});
    ASSERT_FALSE(good.error) << *good.error;
    EXPECT_EQ(good.options.windowWidth, 1920);
    EXPECT_EQ(good.options.windowHeight, 1080);
    EXPECT_FALSE(good.options.pauseOnFocusLoss);
    // An empty command line shows the default, so the false above comes from --no-pause.
    EXPECT_TRUE(ParseCommandLine({}).options.pauseOnFocusLoss);
    // 10x10 and 99999x1080 are well formed and refused for their size alone; the others break the
    // form or carry a sign.
    for (const char* bad : {"1920", "1920x", "x1080", "1920x1080x2", "10x10", "-5x900", "1920*1080", "99999x1080"}) {
        const ParseResult parsed = ParseCommandLine({"--window-size", bad});
        ASSERT_TRUE(parsed.error) << bad;
        EXPECT_NE(parsed.error->find("--window-size expects WIDTHxHEIGHT"), std::string::npos) << *parsed.error;
    }
}

TEST(CommandLine, ValuesQuotedInErrorsStayOneShortLine) {
    // A line break, a value of 1048577 characters, and an escape byte with one that is not valid
    // UTF-8.
    for (const std::string& bad : {std::string("12\nrm -rf"), std::string(1 << 20, '7') + "x", std::string("\x1b[2J\xff")}) {
        const ParseResult parsed = ParseCommandLine({"--seed", bad});
        ASSERT_TRUE(parsed.error);
        EXPECT_EQ(parsed.error->find('\n'), std::string::npos) << *parsed.error;
        EXPECT_EQ(parsed.error->find('\x1b'), std::string::npos) << *parsed.error;
        // The value of a million characters can pass only if the error shortens it.
        EXPECT_LT(parsed.error->size(), 400u);
    }
}

class ScriptFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("roadwreck-script-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path Write(const std::string& name, const std::string& text) {
        // Binary mode keeps the bytes as given, and the temporary stream closes before the path is
        // returned, so the file is complete.
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }
    fs::path dir;
};

// Every row is refused with one short line before the run; none hangs or echoes the file.
TEST_F(ScriptFileTest, ScriptsThatCannotBePlayedAreOneLineBeforeTheRun) {
    // Opening a FIFO to read normally waits for a writer, and none comes here, so a loader that
    // simply opened it would hang.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    // /dev/zero has no end, so reading it whole would never finish.
    fs::create_symlink("/dev/zero", dir / "zero");
    // A relative target is looked up in the link's own folder, so this link names itself.
    fs::create_symlink("loop", dir / "loop");
    // The literal is split because a hex escape takes in every hex digit after it, and the E would
    // become part of \x7f.
    std::string binary = "\x7f" "ELF\x02\x01\x01";
    // Runs through all 256 byte values, line breaks among them, so the one-line check below has
    // something to catch.
    for (int i = 0; i < 4000; ++i) binary += static_cast<char>(i % 256);
    struct Row {
        fs::path file;
        const char* error;
    };
    // The first long number is the largest signed 64-bit value, so it is judged as a frame; the
    // second does not fit at all and is blamed on its line.
    const Row rows[] = {
        {dir, "is a folder"},
        {dir / "fifo", "is a FIFO"},
        {dir / "zero", "is a device"},
        {dir / "loop", "symlink loop"},
        {dir / "missing", "does not exist"},
        {Write("binary", binary), "line 1"},
        {Write("last", "9223372036854775807 tap 10 10\n"), "beyond the last frame"},
        {Write("huge", "99999999999999999999999 tap 10 10\n"), "line 1"},
    };
    for (const Row& row : rows) {
        const ScriptFile loaded = LoadScriptFile(row.file);
        ASSERT_TRUE(loaded.error) << row.file;
        EXPECT_NE(loaded.error->find(row.error), std::string::npos) << *loaded.error;
        EXPECT_EQ(loaded.error->find('\n'), std::string::npos) << *loaded.error;
        EXPECT_EQ(loaded.error->find("ELF\x02"), std::string::npos) << "raw bytes echoed";
        EXPECT_LT(loaded.error->size(), 600u);
    }
    // One good script shows that the loader does not refuse everything.
    const ScriptFile good = LoadScriptFile(Write("good", "120 tap 80 1194\n"));
    EXPECT_FALSE(good.error) << *good.error;
}

}  // namespace
