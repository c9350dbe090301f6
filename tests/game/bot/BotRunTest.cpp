// The bot plays the shipped game headless from a new player's save, as the program does with
// --autoplay --levels 3: every level is won, and the balance at the end is exactly what the
// levels paid minus what the upgrades cost.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "../GameTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/bot/RunObjects.h"
#include "game/content/SceneList.h"
#include "game/bot/RunRecord.h"
#include "game/core/SLS.h"
#include "game/core/SaveLoadData.h"

namespace {

namespace fs = std::filesystem;

constexpr int Levels = 3;
// Far more than three levels take at a player's pace (about 20 s each).
constexpr int FrameLimit = 60 * 60 * 4;

class BotRun : public gametest::GameTest {};

TEST_F(BotRun, WinsEveryLevelAndTheBalanceIsWhatWasPaidMinusWhatWasSpent) {
    fs::remove_all(dataDir / "bot");

    std::vector<LevelRecord> levels;
    int balance = -1;
    int frames = 0;
    {
        engine::Runtime runtime;
        engine::Prefs::Open(dataDir / "bot");
        engine::Random::Seed(3);
        std::vector<engine::SceneEntry> scenes = BuildSceneList(fs::path(ROADWRECK_SOURCE_DIR) / "content");
        AddRunObjects(scenes, {.autoplay = true, .record = true, .stopAfterWonLevels = Levels});
        runtime.SetBuildList(std::move(scenes));
        runtime.LoadScene(0);
        while (!engine::Application::QuitRequested() && frames < FrameLimit) {
            runtime.Frame(1.0 / 60.0);
            ++frames;
        }
        ASSERT_NE(RunRecord::Current(), nullptr);
        RunRecord::Current()->LevelsJson();
        levels = RunRecord::Current()->Levels();
        if (const SaveLoadData* data = SLS::Data()) balance = data->Game.Coins.Value();
        runtime.Shutdown();
    }

    ASSERT_LT(frames, FrameLimit) << "the bot did not win " << Levels << " levels in time";
    ASSERT_GE(levels.size(), static_cast<std::size_t>(Levels));
    int earned = 0;
    int spent = 0;
    for (int i = 0; i < Levels; ++i) {
        const LevelRecord& level = levels[static_cast<std::size_t>(i)];
        EXPECT_TRUE(level.won) << "level " << level.level;
        EXPECT_EQ(level.level, i + 1);
        EXPECT_GT(level.carsBroken, 0) << "level " << level.level;
        EXPECT_GT(level.reward, 0) << "level " << level.level;
        // What the level paid: the coins its cars and obstacles paid and the win screen's reward.
        EXPECT_EQ(level.coinsEarned, level.collectedCoins + level.reward) << "level " << level.level;
        earned += level.coinsEarned;
        spent += level.coinsSpent;
    }
    EXPECT_EQ(levels[Levels - 1].coinsAfter, earned - spent);
    EXPECT_EQ(balance, earned - spent);
}

// Measuring, the bot goes on after a lost level: each level is played once, launched and
// ended, and none is restarted by a lose screen left up to catch the next level's first press.
TEST_F(BotRun, MovingOnAfterALossPlaysEveryLevelOnce) {
    fs::remove_all(dataDir / "bot");
    // Levels whose wheel counts as standing still at any speed: each is lost soon after the launch.
    const fs::path content = dataDir / "content";
    fs::create_directories(content);
    fs::copy(fs::path(ROADWRECK_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    for (const auto& entry : fs::directory_iterator(content / "levels")) fs::remove(entry.path());
    for (int i = 1; i <= Levels; ++i)
        gametest::WriteFile(content / "levels" / ("0" + std::to_string(i) + ".json"),
                            R"({"name": "L)" + std::to_string(i) + R"(", "wheel": {"stillSpeed": 100, "stillSeconds": 1},
                                "cars": [{"kind": "sedan", "position": [0, 0, 30]}]})");
    gametest::WriteFile(content / "tuning.json", "{}");

    std::vector<LevelRecord> levels;
    {
        engine::Runtime runtime;
        engine::Prefs::Open(dataDir / "bot");
        engine::Random::Seed(3);
        std::vector<engine::SceneEntry> scenes = BuildSceneList(content);
        RunObjects objects{.autoplay = true, .record = true, .stopAfterEndedLevels = Levels};
        objects.bot.moveOnAfterLoss = true;
        AddRunObjects(scenes, objects);
        runtime.SetBuildList(std::move(scenes));
        runtime.LoadScene(0);
        for (int frames = 0; !engine::Application::QuitRequested() && frames < FrameLimit; ++frames) runtime.Frame(1.0 / 60.0);
        ASSERT_NE(RunRecord::Current(), nullptr);
        levels = RunRecord::Current()->Levels();
        runtime.Shutdown();
    }

    ASSERT_EQ(levels.size(), static_cast<std::size_t>(Levels));
    for (int i = 0; i < Levels; ++i) {
        const LevelRecord& level = levels[static_cast<std::size_t>(i)];
        EXPECT_EQ(level.level, i + 1);
        EXPECT_TRUE(level.lost) << "level " << level.level;
        EXPECT_GE(level.releasePull, 0.0f) << "level " << level.level << " was never launched";
    }
}

}  // namespace
