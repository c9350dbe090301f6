// Coin awards pay when they are taken from the pool, once per spawn, and show a rising
// receipt that fades and goes back to the pool on real time; an obstacle pays one award for
// the wheel only; the coin counter follows the saved balance and pulses on every change.

#include <gtest/gtest.h>

#include <vector>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/core/PlayerStats.h"
#include "game/core/PoolManager.h"
#include "game/core/SLS.h"
#include "game/core/SaveLoadSystem.h"
#include "game/economy/CoinCollect.h"
#include "game/economy/ObstacleReward.h"
#include "game/ui/CoinsUI.h"
#include "game/ui/build/UiBuilder.h"

namespace {

// A power of two, so frame times add up without rounding error and 64 frames are exactly one
// second.
constexpr double Frame = 1.0 / 64.0;

class CoinAwardTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The save system comes first because awards pay into SLS::Data().
        engine::GameObject::Create("Save")->AddComponent<SaveLoadSystem>();
        pools = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        Frames(1, Frame);
        // The pool holds two copies; the tests on running out and on idle counts depend on this
        // number.
        asset = MakeCoinCollectAsset(look, 2);
        // OnCoinsPaid is static and outlives the fixture, so the id is kept for TearDown.
        paid = CoinCollect::OnCoinsPaid.Subscribe([this](int coins) { payments.push_back(coins); });
    }
    void TearDown() override {
        // Without this the handler would stay subscribed with a dangling this, and the next
        // payment in a later test would call it.
        CoinCollect::OnCoinsPaid.Unsubscribe(paid);
        GameTest::TearDown();
    }
    static int Balance() { return SLS::Data()->Game.Coins.Value(); }
    // glm::quat takes w first, so this is the identity rotation. The result is null when every
    // copy is lent out.
    CoinCollect* Spawn(glm::vec3 at) { return pools->ReuseObject(*asset, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }
    int Idle() const { return pools->IdleCount(asset->GetGameObject()); }

    CoinCollectLook look;
    PoolManager* pools = nullptr;
    CoinCollect* asset = nullptr;
    engine::SubscriptionId paid = 0;
    std::vector<int> payments;
};

TEST_F(CoinAwardTest, AnAwardPaysOnceWhenSpawnedRisesFadesAndGoesBackToThePool) {
    SLS::Data()->Game.Coins.SetValue(10);
    const glm::vec3 at{2.0f, 1.0f, 30.0f};
    CoinCollect* award = Spawn(at);
    ASSERT_NE(award, nullptr);
    // No frame has run since the spawn: the 5 coins are paid inside ReuseObject, on top of the 10
    // set above.
    EXPECT_EQ(Balance(), 15);
    // Counts only what awards paid, not the 10 coins set directly.
    EXPECT_EQ(PlayerStats::CollectedCoins, 5);
    EXPECT_EQ(payments, std::vector<int>{5});
    ASSERT_NE(award->text.Get(), nullptr);
    EXPECT_EQ(award->text->Text(), "+5");
    EXPECT_EQ(award->Opacity(), 1.0f);

    // Slow motion does not hold the receipt up: it runs on real time.
    engine::Time::SetTimeScale(0.1f);
    // The cast cuts off a part frame and the 1 goes past the end: a duration of 0.5 s would give
    // 33 frames.
    const int riseFrames = static_cast<int>(look.moveDuration * 64.0f) + 1;
    Frames(riseFrames, Frame);
    EXPECT_LT(glm::distance(award->GetTransform().Position(), at + look.moveOffset), 1e-3f);
    EXPECT_EQ(Balance(), 15) << "the receipt pays nothing more";
    // The fade delay runs from the spawn and not from the end of the rise, so the frames already
    // run are taken off.
    const int fadeFrames = static_cast<int>((look.fadeDelay + look.fadeDuration) * 64.0f) + 2 - riseFrames;
    Frames(fadeFrames, Frame);
    EXPECT_FALSE(award->GetGameObject().ActiveSelf()) << "back in its pool";
    EXPECT_EQ(Idle(), 2);
    EXPECT_EQ(Balance(), 15);
    EXPECT_EQ(payments.size(), 1u);
}

TEST_F(CoinAwardTest, AnAwardTakenFromThePoolAgainShowsAtFullOpacityAndPaysAgain) {
    CoinCollect* first = Spawn({0.0f, 1.0f, 0.0f});
    // 80 frames are 1.25 s, which must outlast the fade delay and the fade together; the next
    // check stops the test if a longer look breaks that.
    Frames(80, Frame);
    ASSERT_FALSE(first->GetGameObject().ActiveSelf());
    ASSERT_EQ(first->Opacity(), 0.0f) << "its fade left it transparent";
    // Pools lend first in, first out: two spawns reach the used copy again.
    CoinCollect* second = Spawn({0.0f, 1.0f, 5.0f});
    // The used copy went to the back of the queue, behind the one never lent, so it is due on the
    // second of these two spawns.
    CoinCollect* third = Spawn({0.0f, 1.0f, 10.0f});
    ASSERT_TRUE(second == first || third == first);
    // The copy lay in the pool at opacity 0, so taking it out has to restore it, or the receipt
    // would be invisible.
    EXPECT_EQ(first->Opacity(), 1.0f);
    // Three spawns at 5 coins each, the used copy paying a second time.
    EXPECT_EQ(Balance(), 15);
    EXPECT_EQ(PlayerStats::CollectedCoins, 15);
    // Every copy is lent out: no award, no payment.
    EXPECT_EQ(Spawn({0.0f, 1.0f, 15.0f}), nullptr);
    EXPECT_EQ(Balance(), 15);
}

TEST_F(CoinAwardTest, AnObstaclePaysOneAwardForTheWheelsLayerOnly) {
    constexpr int WheelLayer = 8;
    engine::GameObject* obstacle = engine::GameObject::Create("Cone");
    obstacle->GetTransform().SetPosition({1.0f, 0.0f, 40.0f});
    auto* reward = obstacle->AddComponent<ObstacleReward>();
    reward->coinCollectAsset = asset;
    // The mask has one bit for each layer: 1 << 8 is 256 and matches layer 8 alone.
    reward->interactableMask = 1 << WheelLayer;
    engine::GameObject* debris = engine::GameObject::Create("Debris");
    auto* debrisCollider = debris->AddComponent<engine::BoxCollider>();
    engine::GameObject* wheel = engine::GameObject::Create("Wheel");
    wheel->SetLayer(WheelLayer);
    auto* wheelCollider = wheel->AddComponent<engine::BoxCollider>();

    // The trigger is called directly, so no physics step or overlap is needed and the order of
    // contacts is fixed.
    reward->OnTriggerEnter(*debrisCollider);
    // A contact from another layer must not use up the reward, or debris could take it before the
    // wheel arrives.
    EXPECT_TRUE(reward->interactable);
    EXPECT_EQ(Balance(), 0);
    reward->OnTriggerEnter(*wheelCollider);
    // The first wheel contact cleared interactable, so this one and the debris after it pay
    // nothing.
    reward->OnTriggerEnter(*wheelCollider);
    reward->OnTriggerEnter(*debrisCollider);
    EXPECT_FALSE(reward->interactable);
    EXPECT_EQ(Balance(), 5);
    EXPECT_EQ(payments.size(), 1u);
    EXPECT_EQ(Idle(), 1);
    // The sum counts requests, so the check holds whether the pulse was played or suppressed.
    EXPECT_EQ(engine::Haptics::PlayedCount(engine::HapticPulse::Light) + engine::Haptics::SuppressedCount(engine::HapticPulse::Light), 1);
}

class CoinCounterTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::GameObject::Create("Save")->AddComponent<SaveLoadSystem>();
        engine::Canvas* canvas = engine::Canvas::Create("ScreenUI");
        engine::RectTransform* place = Norvex::UI::UiBuilder::Element("CoinsUI", &canvas->GetTransform(), {1.0f, 1.0f},
                                                                      {1.0f, 1.0f}, {-30.0f, -150.0f}, {210.0f, 76.0f});
        Frames(1, Frame);
        // Set before the counter exists, so the "1234" in the test can only come from reading the
        // balance and not from a change event.
        SLS::Data()->Game.Coins.SetValue(1234);
        counter = Norvex::UI::BuildCoinsUI(*place);
        Frames(1, Frame);
        counter->Init();
    }
    float Scale() const { return counter->GetTransform().LocalScale().x; }
    Norvex::UI::CoinsUI* counter = nullptr;
};

TEST_F(CoinCounterTest, TheCounterShowsTheBalanceAndPulsesOnEveryChange) {
    EXPECT_EQ(counter->coinsText->GetText(), "1234");
    // 30 frames are 0.47 s, well past the 0.2 s pulse.
    Frames(30, Frame);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "the pulse of Init is over";

    SLS::Data()->Game.Coins.SetValue(1239);
    EXPECT_EQ(counter->coinsText->GetText(), "1239");
    // 5 frames are 0.078 s, shortly before the middle of the pulse, where the scale peaks at 1.1.
    Frames(5, Frame);
    const float grown = Scale();
    EXPECT_GT(grown, 1.03f);
    EXPECT_LE(grown, 1.1f + 1e-4f);
    // A second change inside the pulse starts it again from the rest size.
    SLS::Data()->Game.Coins.SetValue(1244);
    // Restarting from the enlarged size instead would let quick changes add up to an ever larger
    // counter.
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(counter->coinsText->GetText(), "1244");
    // Up and down again in 0.2 real seconds, even in slow motion.
    engine::Time::SetTimeScale(0.2f);
    // 14 frames are 0.219 real seconds, just over the pulse. On scaled time only 0.044 s would
    // have passed and the counter would still be growing.
    Frames(14, Frame);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(counter->scaleTween.IsActive());

    SLS::Data()->Game.Coins.SetValue(0);
    // An empty balance shows as a digit, not as a blank text.
    EXPECT_EQ(counter->coinsText->GetText(), "0");
}

}  // namespace
