/*
 * Drives the static AnalyticsHelper through sequences of level starts, completions and failures,
 * and checks the two places its reports end up. One test reads back the analytics.jsonl file in
 * the data directory together with the level counter kept in Prefs; the other reads the entries of
 * the in-memory log console. Init comes first in both tests, and its own report is part of the
 * expected output.
 */
#include <gtest/gtest.h>

#include "../GameTestSupport.h"
#include "engine/core/LogConsole.h"
#include "game/services/AnalyticsHelper.h"

namespace {

using AnalyticsHelperTest = gametest::GameTest;

std::vector<std::string> Reports(const std::filesystem::path& file) {
    std::vector<std::string> out;
    // The init line is picked out first because only the other events are read for a status and
    // two progression fields.
    for (const auto& line : gametest::ReadJsonLines(file))
        out.push_back(line["event"] == "init" ? std::string("init")
                                              : line["status"].get<std::string>() + " " +
                                                    line["progression01"].get<std::string>() + " " +
                                                    line["progression02"].get<std::string>());
    return out;
}

TEST_F(AnalyticsHelperTest, OnlyACompletionAfterAStartIsReportedAndAdvancesTheCounter) {
    AnalyticsHelper::Init();
    AnalyticsHelper::StartLevel();
    AnalyticsHelper::CompleteLevel();
    AnalyticsHelper::CompleteLevel();  // no start in between: nothing
    AnalyticsHelper::FailLevel();      // nothing either
    AnalyticsHelper::StartLevel();
    AnalyticsHelper::StartLevel();     // a restart: a second start, no failure for the first
    AnalyticsHelper::FailLevel();
    // Only the completion moves the level number: both later starts and the failure carry Level_2.
    EXPECT_EQ(Reports(dataDir / "analytics.jsonl"),
              (std::vector<std::string>{"init", "start Game Level_1", "complete Game Level_1", "start Game Level_2",
                                        "start Game Level_2", "fail Game Level_2"}));
    EXPECT_EQ(engine::Prefs::GetInt(AnalyticsHelper::LevelKey, 0), 2);
}

TEST_F(AnalyticsHelperTest, EveryReportIsAGreenAnalyticsEntryOfTheLogConsole) {
    AnalyticsHelper::Init();
    AnalyticsHelper::StartLevel();
    AnalyticsHelper::CompleteLevel();
    const auto& entries = engine::LogConsole::Entries();
    // Must stop the test on a mismatch, since the loop below indexes the three expected pairs by
    // the position of the entry.
    ASSERT_EQ(entries.size(), 3u);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Init", ""}, {"StartLevel", "Level_1"}, {"CompleteLevel", "Level_1"}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].key, expected[i].first);
        EXPECT_EQ(entries[i].value, expected[i].second);
        EXPECT_EQ(entries[i].category, "Analytics");
        EXPECT_EQ(entries[i].color, engine::LogColor::Green);
    }
}

}  // namespace
