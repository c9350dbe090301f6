#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace fs = std::filesystem;
using engine::Prefs;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("rw-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        engine::Log::SetQuiet(true);
        engine::Log::SetSink([this](engine::LogLevel, const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        Prefs::Close();
        engine::Log::SetSink(nullptr);
        engine::Log::SetQuiet(false);
        fs::remove_all(dir);
    }
    fs::path dir;
    std::vector<std::string> logged;
};

TEST_F(PrefsTest, KeepsStringsAsStringsAndIntsAsNumbersInOneObject) {
    Prefs::Open(dir);
    EXPECT_EQ(Prefs::GetString("Data", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("AH_GA_Level", 1), 1);
    Prefs::SetString("Data", "{\"a\":1}");
    Prefs::SetInt("AH_GA_Level", 3);
    Prefs::Save();
    EXPECT_EQ(ReadFile(dir / "prefs.json"), R"({"Data":"{\"a\":1}","AH_GA_Level":3})");
    Prefs::Close();
    Prefs::Open(dir);
    EXPECT_EQ(Prefs::GetString("Data"), "{\"a\":1}");
    EXPECT_EQ(Prefs::GetInt("AH_GA_Level", 1), 3);
    EXPECT_EQ(Prefs::GetInt("Data", -1), -1) << "a string is not read as an int";
}

TEST_F(PrefsTest, DamagedFileFallsBackToBackupAndIsKept) {
    Prefs::Open(dir);
    Prefs::SetInt("level", 1);
    Prefs::SetInt("level", 2);  // the file with 1 becomes the backup
    Prefs::Close();
    WriteFile(dir / "prefs.json", "{\"level\":");
    Prefs::Open(dir);
    EXPECT_EQ(Prefs::GetInt("level"), 1);
    EXPECT_EQ(ReadFile(dir / "prefs.json.damaged"), "{\"level\":");
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(PrefsTest, DamagedFileWithoutBackupStartsEmpty) {
    fs::create_directories(dir);
    WriteFile(dir / "prefs.json", "[1,2,3]");
    Prefs::Open(dir);
    EXPECT_FALSE(Prefs::HasKey("level"));
    EXPECT_TRUE(fs::exists(dir / "prefs.json.damaged"));
    EXPECT_EQ(logged.size(), 1u);
    Prefs::SetInt("level", 4);  // the store works on
    EXPECT_EQ(ReadFile(dir / "prefs.json"), R"({"level":4})");
}

// A string that is not valid UTF-8 (a name typed through a broken input method) cannot stop
// the store: the write goes through and the writes after it still land.
TEST_F(PrefsTest, InvalidUtf8StringDoesNotBreakTheStore) {
    Prefs::Open(dir);
    Prefs::SetInt("level", 2);
    EXPECT_NO_THROW(Prefs::SetString("name", std::string("Ab\xff\xfe", 4)));
    EXPECT_NO_THROW(Prefs::SetInt("level", 3));
    Prefs::Close();
    Prefs::Open(dir);
    EXPECT_EQ(Prefs::GetInt("level"), 3);
    EXPECT_TRUE(Prefs::HasKey("name"));
    EXPECT_TRUE(logged.empty()) << "the file reads back whole";
}

// A writer process is killed at random moments in a loop of writes; whatever moment it
// dies, prefs.json must be a whole file holding one of the states written.
TEST_F(PrefsTest, KillDuringWritesNeverLeavesADamagedFile) {
    std::mt19937 rng(12345);
    for (int round = 0; round < 20; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Prefs::Open(dir);
            // Each writer carries on from the state the last one left, so Data and Counter
            // of one file always belong to neighbouring steps.
            for (int i = Prefs::GetInt("Counter", -1) + 1;; ++i) {
                // A payload big enough that a torn write would show, and self-checking.
                Prefs::SetString("Data", std::string(4000, static_cast<char>('a' + i % 26)) + std::to_string(i));
                Prefs::SetInt("Counter", i);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string text = ReadFile(dir / "prefs.json");
        if (text.empty()) continue;  // killed before its first write
        auto doc = nlohmann::json::parse(text, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << "round " << round << ": damaged file";
        const std::string data = doc["Data"].get<std::string>();
        const int i = std::stoi(data.substr(4000));
        EXPECT_EQ(data, std::string(4000, static_cast<char>('a' + i % 26)) + std::to_string(i));
        if (doc.contains("Counter")) {
            const int counter = doc["Counter"].get<int>();
            EXPECT_TRUE(counter == i || counter == i - 1) << counter << " vs " << i;
        }
    }
}

}  // namespace
