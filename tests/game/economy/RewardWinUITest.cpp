// The reward of a won level: (base reward + coins picked up) x the bonus multiplier, rounded
// up, counted up on the win screen and added to the balance once when the coin burst has
// landed, also when the player goes on before it did.

#include <gtest/gtest.h>

#include <vector>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameC.h"
#include "game/core/PoolManager.h"
#include "game/core/PlayerStats.h"
#include "game/core/SLS.h"
#include "game/core/SaveLoadSystem.h"
#include "game/economy/CoinAnimator.h"
#include "game/economy/RewardWinUIBuilder.h"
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
        engine::RectTransform* counter = Norvex::UI::UiBuilder::Element("CoinsUI", &canvas->GetTransform(), {1.0f, 1.0f},
                                                                        {1.0f, 1.0f}, {-30.0f, -150.0f}, {62.0f, 62.0f});
        // The game's own coin flight: ten coins that take about a second and a half to land.
        auto* pools = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        BuildCoinAnimator(*engine::GameObject::Create("CoinAnimator"), *counter, *pools);
        win = Norvex::UI::BuildWinScreen(&canvas->GetTransform(), nullptr);
        auto* place = dynamic_cast<engine::RectTransform*>(
            win->GetTransform().Find(std::string("Content/Card/") + Norvex::UI::RewardPlaceName));
        reward = BuildRewardWinUI(place);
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
    void Win(float multiplier, int collected) {
        PlayerStats::BonusMultiplier = multiplier;
        PlayerStats::CollectedCoins = collected;
        win->Show();
    }
    /// Frames until a payout was seen (at most `limit`).
    void RunUntilPaid(int limit = 600) {
        for (int i = 0; i < limit && payouts.empty(); ++i) Frames(1);
    }
    std::string Shown() const { return reward->coinRewardText->GetText(); }

    GameC* game = nullptr;
    Norvex::UI::WinUI* win = nullptr;
    RewardWinUI* reward = nullptr;
    std::vector<int> payouts;
    std::vector<int> loadingLevels;
    engine::SubscriptionId paid = 0;
};

TEST_F(RewardPanel, CountsUpThenPaysOnceWhenTheBurstHasLanded) {
    Win(1.5f, 15);
    EXPECT_EQ(reward->bonusMultiplierText->GetText(), "x1.5");
    Frames(1);
    EXPECT_NE(Shown(), "+173");
    Frames(30);
    EXPECT_EQ(Shown(), "+173") << "counted up in half a second";
    EXPECT_EQ(Coins().Value(), 40) << "nothing paid before the burst";
    EXPECT_FALSE(reward->RewardPaid());
    RunUntilPaid();
    EXPECT_EQ(payouts, std::vector<int>{173});
    EXPECT_EQ(Coins().Value(), 213);
    EXPECT_TRUE(reward->RewardPaid());
    Frames(300);
    EXPECT_EQ(payouts, std::vector<int>{173});
    EXPECT_EQ(Coins().Value(), 213);
}

TEST_F(RewardPanel, ContinuePressedAtOnceStillPaysOnceAndLoadsTheNextLevel) {
    Win(2.0f, 0);
    EXPECT_FALSE(reward->RewardPaid());
    Frames(1);
    loadingLevels.clear();
    win->OnContinueButtonClicked();
    EXPECT_EQ(SLS::Data()->Game.Level.Value(), 2);
    EXPECT_EQ(loadingLevels, std::vector<int>{2}) << "the next level loads";
    Frames(600);
    EXPECT_EQ(payouts, std::vector<int>{200});
    EXPECT_EQ(Coins().Value(), 240);
    EXPECT_TRUE(reward->RewardPaid());
}

TEST_F(RewardPanel, ContinuePressedDuringTheBurstPaysOnceWhenItLands) {
    Win(2.0f, 0);
    Frames(40);  // the burst has started
    ASSERT_FALSE(reward->RewardPaid());
    win->OnContinueButtonClicked();
    Frames(40);  // the win screen has gone
    EXPECT_FALSE(win->content->ActiveSelf());
    EXPECT_TRUE(payouts.empty()) << "paid when the coins land, not when the screen goes";
    RunUntilPaid();
    Frames(300);
    EXPECT_EQ(payouts, std::vector<int>{200});
    EXPECT_EQ(Coins().Value(), 240);
}

TEST_F(RewardPanel, NoSegmentReachedPaysNothing) {
    Win(0.0f, 25);
    EXPECT_EQ(reward->bonusMultiplierText->GetText(), "x0.0");
    RunUntilPaid();
    EXPECT_EQ(Shown(), "+0");
    EXPECT_EQ(payouts, std::vector<int>{0});
    EXPECT_EQ(Coins().Value(), 40);
}

}  // namespace
