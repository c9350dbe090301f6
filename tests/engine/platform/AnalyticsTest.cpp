#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Analytics.h"
#include "support/ChildProcess.h"

namespace fs = std::filesystem;
using engine::Analytics;
using engine::Prefs;

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("roadwreck-analytics-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        Prefs::Open(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    engine::Runtime run;  // the run whose store and analytics the tests use
    fs::path dir;
};

// A full disk (here a file size limit, which fails the same way) drops events: said once,
// not once per event, and known to the run, which exits with a failure.
TEST_F(AnalyticsTest, EventsThatCannotBeWrittenAreReportedOnce) {
    const int status = testsupport::RunInChild([] {
        int lines = 0;
        engine::Log::SetSink([&](engine::LogLevel level, const std::string&) { lines += level == engine::LogLevel::Error; });
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Analytics::Init();
        for (int i = 0; i < 5; ++i) Analytics::ProgressionEvent(engine::ProgressionStatus::Start, "level", std::to_string(i));
        return !Analytics::WriteFailed() ? 1 : lines != 1 ? 2 : 0;
    });
    EXPECT_EQ(status, 0) << "1: not known as failed, 2: not exactly one line";
}

// A run that does not own its data folder writes no events into it.
TEST_F(AnalyticsTest, ARunWithoutTheDataFolderWritesNothingThere) {
    const int status = testsupport::RunInChild([this] {
        Prefs::Open(dir);  // the test process holds the folder
        Analytics::Init();
        Analytics::ProgressionEvent(engine::ProgressionStatus::Start, "level", "1");
        return Analytics::WriteFailed() ? 1 : 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(fs::exists(dir / "analytics.jsonl"));
}

}  // namespace
