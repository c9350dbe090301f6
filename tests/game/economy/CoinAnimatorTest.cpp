// The coin flight of a reward: ten coins burst out around the container, fly one by one into
// the counter and go back to their pool there; the completion action runs once, on real
// time, after the last coin's longest flight.

#include <gtest/gtest.h>

#include <vector>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/core/PoolManager.h"
#include "game/economy/CoinAnimator.h"
#include "game/ui/build/UiBuilder.h"

namespace {

constexpr double Frame = 1.0 / 64.0;

class CoinAnimatorTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        pools = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        engine::Canvas* canvas = engine::Canvas::Create("ScreenUI");
        target = Norvex::UI::UiBuilder::Element("CoinImage", &canvas->GetTransform(), {1.0f, 1.0f}, {1.0f, 1.0f},
                                                {-40.0f, -150.0f}, {60.0f, 60.0f});
        container = Norvex::UI::UiBuilder::Element("RewardCoin", &canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                   {0.0f, -100.0f}, {80.0f, 80.0f});
        Frames(1, Frame);
        animator = BuildCoinAnimator(*engine::GameObject::Create("CoinAnimator"), *target, *pools, settings);
        Frames(1, Frame);
    }
    int Idle() const { return pools->IdleCount(animator->coinAsset->GetGameObject()); }
    // The coins out of the pool now (under the container or the counter).
    std::vector<engine::GameObject*> CoinsOut() const {
        std::vector<engine::GameObject*> out;
        for (engine::RectTransform* holder : {container, target})
            for (engine::Transform* child : holder->Children())
                if (child->GetGameObject().ActiveSelf()) out.push_back(&child->GetGameObject());
        return out;
    }
    // Frames until the flight's completion wait is over, from the call: the delay, one frame
    // per coin and the longest wait plus the longest flight.
    int FramesToComplete() const {
        return static_cast<int>((settings.delayTime + settings.moveTimeRange.y + settings.delayRange.y) * 64.0f) +
               CoinAnimator::CoinCount;
    }

    CoinAnimatorSettings settings;
    PoolManager* pools = nullptr;
    engine::RectTransform* target = nullptr;
    engine::RectTransform* container = nullptr;
    CoinAnimator* animator = nullptr;
};

TEST_F(CoinAnimatorTest, TenCoinsFlyIntoTheCounterAndTheCompletionRunsOnceOnRealTime) {
    ASSERT_EQ(CoinAnimator::Instance(), animator);
    ASSERT_EQ(Idle(), settings.poolSize);
    engine::Time::SetTimeScale(0.05f);  // the win comes in slow motion at times: it must not matter
    int completed = 0;
    animator->Animate([&] { ++completed; }, container);
    EXPECT_EQ(animator->container.Get(), container);
    EXPECT_TRUE(CoinsOut().empty()) << "nothing before the delay";

    std::vector<engine::GameObject*> coins;
    int frame = 0;
    for (; frame < FramesToComplete() + 2 && completed == 0; ++frame) {
        Frames(1, Frame);
        for (engine::GameObject* coin : CoinsOut())
            if (std::find(coins.begin(), coins.end(), coin) == coins.end()) coins.push_back(coin);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(coins.size(), static_cast<std::size_t>(CoinAnimator::CoinCount)) << "always ten coins";
    EXPECT_GE(frame, FramesToComplete() - 2) << "not before the longest wait and flight";

    // Every coin lands on the counter and goes back to its pool there.
    Frames(static_cast<int>(settings.popUpTime * 64.0f) + 4, Frame);
    EXPECT_EQ(Idle(), settings.poolSize);
    for (engine::GameObject* coin : coins) {
        EXPECT_FALSE(coin->ActiveSelf());
        EXPECT_LT(glm::distance(coin->GetTransform().Position(), target->GetTransform().Position()), 0.5f);
        EXPECT_NEAR(coin->GetTransform().LocalScale().x, 1.0f, 1e-3f) << "it grew to 1.1 and settled at 1";
    }
    Frames(60, Frame);
    EXPECT_EQ(completed, 1);
}

TEST_F(CoinAnimatorTest, AReplayDuringAFlightLeavesTheRunningPayoutToItsOwnBurst) {
    int rewards = 0, replays = 0;
    animator->Animate([&] { ++rewards; }, container);
    Frames(20, Frame);
    // The replay (the space bar's, with no action, or any newer call) becomes the latest action ...
    animator->Animate([&] { ++replays; }, container);
    EXPECT_TRUE(static_cast<bool>(animator->OnAnimationComplete));
    animator->Animate({}, container);
    EXPECT_FALSE(static_cast<bool>(animator->OnAnimationComplete));
    // ... but the first burst still pays what it was started for, and only once.
    Frames(FramesToComplete() + 60, Frame);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(Idle(), settings.poolSize) << "overlapping bursts share the pool and give every copy back";
}

}  // namespace
