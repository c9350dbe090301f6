#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "support/ChildProcess.h"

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

// Temporary files left in `dir` by writes (none may outlive a write or a run).
int Temporaries(const fs::path& dir) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".tmp") != std::string::npos) ++count;
    return count;
}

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

// The values set in a batch reach the file together when the outermost batch ends, and not before.
TEST_F(PrefsTest, ABatchOfWritesIsOneReplacementOfTheFileWhenItEnds) {
    Prefs::Open(dir);
    Prefs::SetInt("Before", 1);
    const long writes = Prefs::WriteCount();
    {
        Prefs::WriteBatch outer;
        Prefs::SetString("Data", "won");
        {
            Prefs::WriteBatch inner;
            Prefs::SetInt("AH_GA_Level", 2);
            Prefs::Save();
        }
        EXPECT_EQ(Prefs::WriteCount(), writes) << "the inner batch wrote";
        EXPECT_EQ(nlohmann::json::parse(ReadFile(dir / "prefs.json")), nlohmann::json({{"Before", 1}}));
    }
    EXPECT_EQ(Prefs::WriteCount(), writes + 1);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(dir / "prefs.json")),
              nlohmann::json({{"Before", 1}, {"Data", "won"}, {"AH_GA_Level", 2}}));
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

// Two writer processes share the data folder and are killed at random moments in a loop of
// writes; whatever moment they die, prefs.json and its backup must be whole files holding
// states written, the lock of a killed writer must pass to the next one, and the next owner
// sweeps away the temporary files a kill left behind.
// The owner of the folder sweeps the half-written files that killed runs left for any file
// replaced in one step (the glyph caches as well as the store), but not what this run's own
// writers may be writing beside the start-up, nor files that only look alike.
TEST_F(PrefsTest, OpeningSweepsOtherRunsTemporariesOnly) {
    fs::create_directories(dir);
    const std::string own = std::to_string(::getpid());
    const struct {
        std::string name;
        bool swept;
    } files[] = {
        {"glyphs-Sans.cache.tmp.999999.0", true},
        {"window.json.tmp.1.12", true},
        {"glyphs-Sans.cache.tmp." + own + ".0", false},
        {"notes.tmp.txt", false},
        {"glyphs.cache.tmp.12", false},
        {"glyphs.cache.tmp.x.1", false},
    };
    for (const auto& file : files) std::ofstream(dir / file.name) << "part";
    Prefs::Open(dir);
    ASSERT_TRUE(Prefs::CanSave());
    for (const auto& file : files) EXPECT_EQ(fs::exists(dir / file.name), !file.swept) << file.name;
}

TEST_F(PrefsTest, KillDuringWritesNeverLeavesADamagedFile) {
    std::mt19937 rng(12345);
    auto checkWhole = [](const std::string& text, const std::string& what) {
        if (text.empty()) return -1;  // killed before its first write
        auto doc = nlohmann::json::parse(text, nullptr, false);
        EXPECT_FALSE(doc.is_discarded()) << what << ": damaged file";
        if (doc.is_discarded() || !doc.contains("Data")) return -1;
        const std::string data = doc["Data"].get<std::string>();
        const int i = std::stoi(data.substr(4000));
        EXPECT_EQ(data, std::string(4000, static_cast<char>('a' + i % 26)) + std::to_string(i)) << what;
        if (doc.contains("Counter")) {
            const int counter = doc["Counter"].get<int>();
            EXPECT_TRUE(counter == i || counter == i - 1) << what << ": " << counter << " vs " << i;
        }
        return i;
    };
    int reached = -1;
    for (int round = 0; round < 20; ++round) {
        pid_t writers[2];
        for (pid_t& child : writers) {
            child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                Prefs::Open(dir);
                // Each writer carries on from the state the last one left, so Data and Counter
                // of one file always belong to neighbouring steps. The writer that does not
                // own the folder runs on without writing anything.
                for (int i = Prefs::GetInt("Counter", -1) + 1;; ++i) {
                    // A payload big enough that a torn write would show, and self-checking.
                    Prefs::SetString("Data", std::string(4000, static_cast<char>('a' + i % 26)) + std::to_string(i));
                    Prefs::SetInt("Counter", i);
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 20000));
        for (pid_t child : writers) ::kill(child, SIGKILL);
        for (pid_t child : writers) ::waitpid(child, nullptr, 0);
        const std::string name = "round " + std::to_string(round);
        reached = std::max(reached, checkWhole(ReadFile(dir / "prefs.json"), name));
        checkWhole(ReadFile(dir / "prefs.json.bak"), name + " (backup)");
    }
    EXPECT_GT(reached, 20) << "a killed writer's lock passes on: later writers carry on writing";
    Prefs::Open(dir);
    EXPECT_TRUE(Prefs::CanSave());
    EXPECT_EQ(Temporaries(dir), 0);
    EXPECT_FALSE(fs::exists(dir / "prefs.json.damaged"));
    EXPECT_TRUE(logged.empty()) << logged[0];
}

}  // namespace

namespace {

// What a start-up finds in the data folder, and what it must make of it.
struct HostileFile {
    const char* what;
    std::function<void(const fs::path& dir)> make;  // lays out prefs.json (and more) in the folder
    bool goodBackup;                                // a backup holding {"level":1} lies beside it
    int level;             // the level the store then holds (-1: none, it started empty)
    const char* keptAs;    // where the bad file is found afterwards, untouched (nullptr: nowhere)
    const char* message;   // a piece of the one line logged (nullptr: nothing logged)
};

std::string Nested(int depth) { return "{\"x\":" + std::string(depth, '[') + std::string(depth, ']') + "}"; }

const std::vector<HostileFile>& HostileFiles() {
    static const std::vector<HostileFile> rows = {
        {"50,000 levels deep", [](const fs::path& d) { WriteFile(d / "prefs.json", Nested(50000)); }, false, -1,
         "prefs.json.damaged", "nests deeper than 64 levels; there is no usable backup"},
        {"50,000 levels deep, with a backup", [](const fs::path& d) { WriteFile(d / "prefs.json", Nested(50000)); }, true, 1,
         "prefs.json.damaged", "restored the backup"},
        {"cut off", [](const fs::path& d) { WriteFile(d / "prefs.json", "{\"level\":"); }, true, 1, "prefs.json.damaged",
         "is not valid JSON"},
        {"a number too large for a double", [](const fs::path& d) { WriteFile(d / "prefs.json", "{\"level\":1e400}"); },
         true, 1, "prefs.json.damaged", "is not valid JSON"},
        {"not an object", [](const fs::path& d) { WriteFile(d / "prefs.json", "[1,2,3]"); }, false, -1, "prefs.json.damaged",
         "is not a JSON object"},
        {"bytes that are not UTF-8", [](const fs::path& d) { WriteFile(d / "prefs.json", "{\"a\":\"\xff\xfe\"}"); }, true, 1,
         "prefs.json.damaged", "is not valid JSON"},
        {"larger than 16 MiB", [](const fs::path& d) {
             WriteFile(d / "prefs.json", "{}");
             fs::resize_file(d / "prefs.json", (16u << 20) + 1);
         }, true, 1, "prefs.json.damaged", "is larger than"},
        {"a FIFO", [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "prefs.json").c_str(), 0644), 0); }, true, 1,
         "prefs.json.damaged", "is a FIFO"},
        {"a link to /dev/zero", [](const fs::path& d) { fs::create_symlink("/dev/zero", d / "prefs.json"); }, true, 1,
         "prefs.json.damaged", "is a device"},
        {"a symlink loop", [](const fs::path& d) { fs::create_symlink("prefs.json", d / "prefs.json"); }, true, 1,
         "prefs.json.damaged", "is a symlink loop"},
        {"a folder", [](const fs::path& d) { fs::create_directory(d / "prefs.json"); }, true, 1, "prefs.json.damaged",
         "is a folder"},
        {"damaged again: earlier damaged files keep their names", [](const fs::path& d) {
             WriteFile(d / "prefs.json.damaged", "first");
             WriteFile(d / "prefs.json.damaged.1", "second");
             WriteFile(d / "prefs.json", "third");
         }, true, 1, "prefs.json.damaged.2", "kept as"},
        {"missing, with a backup", [](const fs::path&) {}, true, 1, nullptr, nullptr},
        {"missing, with a damaged backup", [](const fs::path& d) { WriteFile(d / "prefs.json.bak", "{\"level\""); },
         false, -1, "prefs.json.bak.damaged", "the backup is not valid JSON"},
        {"a member named twice: the last value counts", [](const fs::path& d) {
             WriteFile(d / "prefs.json", "{\"level\":5,\"level\":1}");
         }, false, 1, nullptr, nullptr},
    };
    return rows;
}

// Every row: the start never crashes or hangs, the store holds the backup's values or none,
// the bad file is kept under a name of its own, one line says so, and saving works after it.
TEST_F(PrefsTest, HostileFilesAreSetAsideAndTheStoreStartsFromTheBackupOrEmpty) {
    for (const HostileFile& row : HostileFiles()) {
        SCOPED_TRACE(row.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (row.goodBackup) WriteFile(dir / "prefs.json.bak", "{\"level\":1}");
        row.make(dir);
        std::map<fs::path, std::string> before;  // regular files there before, with their content
        for (const auto& entry : fs::directory_iterator(dir)) {
            std::error_code ec;
            if (entry.is_regular_file(ec)) before[entry.path().filename()] = ReadFile(entry.path());
        }
        logged.clear();

        Prefs::Open(dir);
        EXPECT_TRUE(Prefs::CanSave());
        EXPECT_EQ(Prefs::GetInt("level", -1), row.level);
        if (row.message) {
            ASSERT_EQ(logged.size(), 1u);
            EXPECT_NE(logged[0].find(row.message), std::string::npos) << logged[0];
        } else {
            EXPECT_TRUE(logged.empty()) << logged[0];
        }
        if (row.keptAs) {
            std::error_code ec;
            EXPECT_TRUE(fs::exists(fs::symlink_status(dir / row.keptAs, ec))) << row.keptAs;
            if (before.count("prefs.json")) {
                EXPECT_EQ(ReadFile(dir / row.keptAs), before["prefs.json"]);
            }
        }
        for (const auto& [name, text] : before) {
            if (name != "prefs.json" && name != "prefs.json.bak") {
                EXPECT_EQ(ReadFile(dir / name), text) << name;
            }
        }

        Prefs::SetInt("after", 2);
        Prefs::Close();
        Prefs::Open(dir);
        EXPECT_EQ(Prefs::GetInt("after"), 2) << "the store saves again";
        Prefs::Close();
    }
}

// A prefs.json this run may not open is the player's save all the same: it stays where it is,
// byte for byte, and the run saves nothing (run as "nobody", since root opens every file).
TEST_F(PrefsTest, FileThatCannotBeOpenedIsLeftAsItIsAndTheRunDoesNotSave) {
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::all);
    const std::string save = R"({"Data":"progress","level":9})";
    WriteFile(dir / "prefs.json", save);
    WriteFile(dir / "prefs.json.bak", R"({"level":8})");
    ::chmod((dir / "prefs.json").c_str(), 0);
    const int status = testsupport::RunInChild([this] {
        std::vector<std::string> lines;
        engine::Log::SetSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
        Prefs::Open(dir);
        if (Prefs::CanSave()) return 1;
        if (Prefs::GetInt("level") != 8) return 2;  // the backup serves this run, read only
        Prefs::SetInt("level", 10);
        Prefs::SetString("Data", "other");
        Prefs::Close();
        if (lines.size() != 1 || lines[0].find("cannot be opened") == std::string::npos ||
            lines[0].find("will not save") == std::string::npos)
            return 3;
        return 0;
    }, true);
    EXPECT_EQ(status, 0) << "1: it saves, 2: the backup is not read, 3: not one line saying so";
    ::chmod((dir / "prefs.json").c_str(), 0644);
    EXPECT_EQ(ReadFile(dir / "prefs.json"), save);
    EXPECT_EQ(ReadFile(dir / "prefs.json.bak"), R"({"level":8})");
    EXPECT_FALSE(fs::exists(dir / "prefs.json.damaged"));
    EXPECT_EQ(Temporaries(dir), 0);
}

// A folder that cannot be searched or written: one line, whatever is asked of the store later.
TEST_F(PrefsTest, UnusableDataFolderIsOneLineAndNoAbort) {
    fs::create_directories(dir);
    ::chmod(dir.c_str(), 0700);  // root's folder: "nobody" may not enter it
    const fs::path loop = dir.string() + "-loop";
    fs::remove(loop);
    fs::create_symlink(loop.filename(), loop);
    const fs::path tooLong = dir.parent_path() / std::string(5000, 'b');  // longer than any path may be
    const fs::path readOnly = dir.string() + "-readonly";  // may be read, not written
    ::chmod(readOnly.c_str(), 0755);
    fs::remove_all(readOnly);
    fs::create_directories(readOnly);
    WriteFile(readOnly / "prefs.json", R"({"level":1})");
    ::chmod(readOnly.c_str(), 0555);
    for (const fs::path& folder : {dir / "sub", loop, tooLong, readOnly}) {
        SCOPED_TRACE(folder.string().substr(0, 60));
        const int status = testsupport::RunInChild([&] {
            int lines = 0;
            engine::Log::SetSink([&](engine::LogLevel, const std::string&) { ++lines; });
            Prefs::Open(folder);
            for (int i = 0; i < 5; ++i) Prefs::SetInt("level", i);
            Prefs::Save();
            return Prefs::CanSave() ? 1 : lines != 1 ? 2 : 0;
        }, folder.string().rfind(dir.string(), 0) == 0);
        EXPECT_EQ(status, 0) << "1: it claims to save, 2: not exactly one line";
    }
    EXPECT_EQ(ReadFile(readOnly / "prefs.json"), R"({"level":1})");
    fs::remove(loop);
    ::chmod(readOnly.c_str(), 0755);
    fs::remove_all(readOnly);
}

// A second program on the same folder reads but never writes: the first one's file is safe.
TEST_F(PrefsTest, SecondProgramOnTheSameFolderRunsWithoutSaving) {
    Prefs::Open(dir);
    Prefs::SetInt("level", 3);
    const std::string written = ReadFile(dir / "prefs.json");
    const int status = testsupport::RunInChild([this] {
        int lines = 0;
        std::string line;
        engine::Log::SetSink([&](engine::LogLevel, const std::string& l) {
            ++lines;
            line = l;
        });
        Prefs::Open(dir);
        if (Prefs::CanSave() || Prefs::GetInt("level") != 3) return 1;
        Prefs::SetInt("level", 4);
        Prefs::DeleteKey("level");
        return lines == 1 && line.find("another program") != std::string::npos ? 0 : 2;
    });
    EXPECT_EQ(status, 0) << "1: it saves or reads nothing, 2: not one line naming the other program";
    EXPECT_EQ(ReadFile(dir / "prefs.json"), written);
    Prefs::Close();
    // The folder is free again once the first program closes it.
    EXPECT_EQ(testsupport::RunInChild([this] {
                  Prefs::Open(dir);
                  return Prefs::CanSave() ? 0 : 1;
              }),
              0);
}

// Writes that fail (here a file size limit, as a full disk would) are one line for the whole
// run of failures, reported as failures, and leave the last good file in place.
TEST_F(PrefsTest, FailingWritesAreReportedOnceAndKeepTheLastGoodFile) {
    Prefs::Open(dir);
    Prefs::SetInt("level", 1);
    Prefs::Close();
    const std::string good = ReadFile(dir / "prefs.json");
    const int status = testsupport::RunInChild([this] {
        int lines = 0;
        engine::Log::SetSink([&](engine::LogLevel, const std::string&) { ++lines; });
        Prefs::Open(dir);
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{8, 8};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        for (int i = 0; i < 5; ++i) Prefs::SetString("name", std::string(100, 'a' + i));
        return !Prefs::WriteFailed() ? 1 : lines != 1 ? 2 : Prefs::WriteCount() != 0 ? 3 : 0;
    });
    EXPECT_EQ(status, 0) << "1: not reported as failed, 2: not exactly one line, 3: counted as written";
    EXPECT_EQ(ReadFile(dir / "prefs.json"), good);
    EXPECT_EQ(Temporaries(dir), 0);
}

TEST_F(PrefsTest, BackupSlotThatIsAFolderIsReportedOnceAndSavingGoesOn) {
    fs::create_directories(dir / "prefs.json.bak");
    Prefs::Open(dir);
    for (int i = 1; i <= 4; ++i) Prefs::SetInt("level", i);
    EXPECT_EQ(Prefs::WriteCount(), 4);
    EXPECT_FALSE(Prefs::WriteFailed()) << "the save itself went through";
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("is a folder"), std::string::npos) << logged[0];
    EXPECT_EQ(Temporaries(dir), 0);
    Prefs::Close();
    Prefs::Open(dir);
    EXPECT_EQ(Prefs::GetInt("level"), 4);
}

// Names in log lines stay on one short line, however they are made.
TEST_F(PrefsTest, NamesInLogLinesAreEscapedAndCut) {
    const fs::path odd = dir / ("line\nbreak" + std::string(240, 'x'));
    fs::create_directories(odd);
    WriteFile(odd / "prefs.json", "{");
    Prefs::Open(odd);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].find('\n'), std::string::npos);
    EXPECT_NE(logged[0].find("line\\nbreak"), std::string::npos);
    EXPECT_LT(logged[0].size(), 700u);
}

// Member lookups are indexed: 200,000 members read and written back whole.
TEST_F(PrefsTest, ManyMembersAreReadInOrderAndWrittenBackWhole) {
    fs::create_directories(dir);
    std::string text = "{";
    for (int i = 0; i < 200000; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    WriteFile(dir / "prefs.json", text);
    Prefs::Open(dir);
    EXPECT_EQ(Prefs::GetInt("k199999"), 199999);
    Prefs::SetInt("k0", 0);
    EXPECT_EQ(ReadFile(dir / "prefs.json"), text) << "members keep their order";
}

}  // namespace
