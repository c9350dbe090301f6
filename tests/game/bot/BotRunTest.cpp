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
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "game/bot/RunObjects.h"
#include "game/content/SceneList.h"
#include "game/bot/RunRecord.h"
#include "game/core/SLS.h"
#include "game/core/SaveLoadData.h"
#include "game/services/AnalyticsHelper.h"

namespace {

namespace fs = std::filesystem;

constexpr int Levels = 3;
// Far more than three levels take at a player's pace (about 20 s each).
constexpr int FrameLimit = 60 * 60 * 4;

class BotRun : public gametest::GameTest {};

TEST_F(BotRun, WinsEveryLevelAndTheBalanceIsWhatWasPaidMinusWhatWasSpent) {
    engine::Prefs::Close();
    fs::remove_all(dataDir / "bot");
    engine::Prefs::Open(dataDir / "bot");
    AnalyticsHelper::Init();
    engine::RenderSettings::Reset();
    engine::Screen::SetSize(720, 1280);
    engine::Random::Seed(3);
    engine::Application::ResetQuit();

    std::vector<LevelRecord> levels;
    int balance = -1;
    int frames = 0;
    {
        engine::Runtime runtime;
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
    engine::Application::ResetQuit();
    engine::RenderSettings::Reset();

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

}  // namespace
