// The reward of a won level: (base reward + coins picked up) x the bonus multiplier, rounded
// up. It is saved with the next level in one write as the win screen shows; the count-up and
// the coin burst only show it, and the counter holds it back until the coins land.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameC.h"
#include "game/core/PoolManager.h"
#include "game/core/PlayerStats.h"
#include "game/core/SLS.h"
#include "game/core/SaveLoadSystem.h"
#include "game/economy/CoinAnimator.h"
#include "game/economy/RewardWinUIBuilder.h"
#include "game/ui/CoinsUI.h"
#include "game/ui/MenuUI.h"
#include "game/ui/build/ScreenBuilders.h"
#include "game/ui/build/UiBuilder.h"

namespace {

TEST(RewardFormula, TheMultipliedRewardRoundsUpRealFractionsOnly) {
    struct Case {
        float multiplier;
        int coins;
        int reward;
    };
    float summed = 1.0f;  // the multipliers of the segments are float sums: 1.2000000477, ...
    std::vector<float> sums;
    for (int i = 0; i < 10; ++i) sums.push_back(summed += 0.2f);
    for (const Case& c : {Case{1.5f, 115, 173}, Case{2.0f, 100, 200}, Case{0.0f, 100, 0}, Case{1.0f, 137, 137},
                          Case{1.3f, 101, 132}, Case{1.25f, 100, 125}, Case{sums[0], 100, 120}, Case{sums[4], 100, 200},
                          Case{sums[9], 2999, 8997}, Case{1.1f, 100, 110}})
        EXPECT_EQ(RewardWinUI::MultipliedCoins(c.multiplier, c.coins), c.reward) << c.multiplier << " x " << c.coins;
}

class RewardPanel : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        game = engine::GameObject::Create("Game")->AddComponent<GameC>();
        engine::GameObject::Create("Save")->AddComponent<SaveLoadSystem>()->saveDelay = 0.0f;
        engine::Canvas* canvas = engine::Canvas::Create("ScreenUI");
        engine::RectTransform* place = Norvex::UI::UiBuilder::Element("CoinsUI", &canvas->GetTransform(), {1.0f, 1.0f},
                                                                      {1.0f, 1.0f}, {-30.0f, -150.0f}, {210.0f, 76.0f});
        counter = Norvex::UI::BuildCoinsUI(*place);
        engine::GameObject::Create("Menu")->AddComponent<MenuUI>()->coinsUI = counter;
        // The game's own coin flight: ten coins that take about a second and a half to land.
        auto* pools = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        BuildCoinAnimator(*engine::GameObject::Create("CoinAnimator"), *counter->CoinIcon(), *pools);
        win = Norvex::UI::BuildWinScreen(&canvas->GetTransform(), nullptr);
        auto* rewardPlace = dynamic_cast<engine::RectTransform*>(
            win->GetTransform().Find(std::string("Content/Card/") + Norvex::UI::RewardPlaceName));
        reward = BuildRewardWinUI(rewardPlace);
        win->rewardWinUI = reward;
        paid = RewardWinUI::OnAnyRewardPaid.Subscribe([this](int coins) { payouts.push_back(coins); });
        // In place of the scene fader: the cover is complete at once.
        game->OnShowFadeUI.Subscribe([this] { game->InvokeOnStartLevelLoading(); });
        game->OnLevelStartLoading.Subscribe([this](int level) { loadingLevels.push_back(level); });
        Frames(3);  // first frames and the game's start-up, which hides the win screen
        Coins().SetValue(40);
    }
    void TearDown() override {
        RewardWinUI::OnAnyRewardPaid.Unsubscribe(paid);
        GameTest::TearDown();
    }

    static StoredValue<int>& Coins() { return SLS::Data()->Game.Coins; }
    // The level and the balance the preference store holds: what the next start would find.
    static std::pair<int, int> Saved() {
        const auto document = nlohmann::json::parse(engine::Prefs::GetString(SaveLoadSystem::DataKey));
        return {document["Game"]["Level"]["Value"].get<int>(), document["Game"]["Coins"]["Value"].get<int>()};
    }
    void Win(float multiplier, int collected) {
        PlayerStats::BonusMultiplier = multiplier;
        PlayerStats::CollectedCoins = collected;
        win->Show();
    }
    void RunUntilLanded(int limit = 600) {
        for (int i = 0; i < limit && !reward->RewardLanded(); ++i) Frames(1);
    }
    std::string Shown() const { return reward->coinRewardText->GetText(); }
    std::string Counter() const { return counter->coinsText->GetText(); }

    GameC* game = nullptr;
    Norvex::UI::CoinsUI* counter = nullptr;
    Norvex::UI::WinUI* win = nullptr;
    RewardWinUI* reward = nullptr;
    std::vector<int> payouts;
    std::vector<int> loadingLevels;
    engine::SubscriptionId paid = 0;
};

TEST_F(RewardPanel, TheWinIsSavedAsItShowsAndTheCoinsOnlyShowIt) {
    loadingLevels.clear();
    const long writes = engine::Prefs::WriteCount();
    Win(1.5f, 15);
    EXPECT_EQ(engine::Prefs::WriteCount(), writes + 1) << "reward and next level in one write";
    EXPECT_EQ(Saved(), std::make_pair(2, 213));
    EXPECT_EQ(payouts, std::vector<int>{173});
    EXPECT_EQ(reward->bonusMultiplierText->GetText(), "x1.5");
    Frames(1);
    EXPECT_NE(Shown(), "+173");
    Frames(30);
    EXPECT_EQ(Shown(), "+173") << "counted up in half a second";
    EXPECT_EQ(Counter(), "40") << "the counter waits for the coins";
    EXPECT_TRUE(reward->BurstFlying());
    RunUntilLanded();
    EXPECT_EQ(Counter(), "213");
    Frames(300);
    EXPECT_EQ(payouts, std::vector<int>{173});
    EXPECT_EQ(Saved(), std::make_pair(2, 213));
    EXPECT_EQ(loadingLevels, std::vector<int>{}) << "only continue moves on";
}

// Continue at any moment of the screen goes on to the next level once, with the reward once.
TEST_F(RewardPanel, ContinueAtAnyMomentMovesOnOnceWithTheRewardOnce) {
    for (const int framesBeforeContinue : {1, 40, 200}) {
        SCOPED_TRACE(framesBeforeContinue);
        const int level = SLS::Data()->Game.Level.Value();
        const int coins = Coins().Value();
        payouts.clear();
        loadingLevels.clear();
        Win(2.0f, 0);
        Frames(framesBeforeContinue);
        win->OnContinueButtonClicked();
        EXPECT_EQ(loadingLevels, std::vector<int>{level + 1});
        Frames(600);
        EXPECT_EQ(payouts, std::vector<int>{200});
        EXPECT_EQ(Saved(), std::make_pair(level + 1, coins + 200));
        EXPECT_EQ(Counter(), std::to_string(coins + 200)) << "nothing is held back once the coins are gone";
        EXPECT_FALSE(win->content->ActiveSelf());
    }
}

TEST_F(RewardPanel, NoSegmentReachedPaysNothingAndStillMovesOn) {
    Win(0.0f, 25);
    EXPECT_EQ(reward->bonusMultiplierText->GetText(), "x0.0");
    RunUntilLanded();
    EXPECT_EQ(Shown(), "+0");
    EXPECT_EQ(payouts, std::vector<int>{0});
    EXPECT_EQ(Saved(), std::make_pair(2, 40));
}

}  // namespace
