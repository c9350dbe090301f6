// What a hit does to a car: joints break under the wheel (many at full speed, a few when
// slow), every broken joint pays one award two real seconds after the break and no more,
// the windshield swaps for its pieces once, the part watch announces each loose part once
// within its three real seconds, and debris the camera has passed is hidden. The joints brace
// for the coming hit: a wheel whose launch was weak wrecks less of the same car at the same speed,
// and one that comes at the car's side less than one that hits it square.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "TrafficTestSupport.h"
#include "engine/core/Time.h"
#include "game/gameplay/traffic/CarBreakWindshield.h"
#include "game/gameplay/traffic/CarBreakable.h"
#include "game/gameplay/traffic/CarBreakablePart.h"
#include "game/gameplay/traffic/CarHideUnvisibleParts.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/gameplay/traffic/HitBrace.h"

namespace {

using traffictest::TrafficTest;

class CarWreck : public TrafficTest {
protected:
    void TearDown() override {
        if (paidSubscription) CoinCollect::OnCoinsPaid.Unsubscribe(paidSubscription);
        if (partSubscription) CarBreakable::OnPartDestroed.Unsubscribe(partSubscription);
        TrafficTest::TearDown();
    }

    // A standing car with a wheel rolling at it from behind; the car breaks as the wheel
    // reaches its slow-motion box, as in a level.
    struct Hit {
        Car* car = nullptr;
        engine::Rigidbody* wheel = nullptr;
        float breakAtZ = 0.0f;
        bool broken = false;
    };
    // `offset`: how far to the side of the car's centre line the wheel rolls.
    Hit Aim(const CarAsset& asset, float x, float speed, float offset = 0.0f) {
        Hit hit;
        hit.car = Place(asset, {x, 0.0f, 40.0f});
        float back = 40.0f;
        for (const CarBox& box : asset.bodyParts) back = std::min(back, 40.0f + box.position.z - 0.5f * box.size.z);
        hit.breakAtZ = back - asset.slowmotionReach;
        hit.wheel = Ram({x + offset, 0.9f, back - 12.0f}, {0.0f, 0.0f, speed});
        return hit;
    }
    // The first break of a run slows time to a fifth, as the car's slow-motion trigger does:
    // joints feel a hit by the force of one physics step, so the step length matters.
    void Step(std::vector<Hit*> hits) {
        for (Hit* hit : hits)
            if (!hit->broken && hit->wheel->Position().z + 0.9f > hit->breakAtZ) {
                hit->car->SetBroken();
                hit->broken = true;
                engine::Time::SetTimeScale(0.2f);
                engine::Time::SetFixedDeltaTime(static_cast<float>(0.2 * traffictest::Step));
            }
        Run(1);
    }
    void NormalTime() {
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedDeltaTime(static_cast<float>(traffictest::Step));
    }
    void CountAwards() {
        paidSubscription = CoinCollect::OnCoinsPaid.Subscribe([this](int coins) {
            ++awards;
            coinsPaid += coins;
        });
    }

    int awards = 0;
    int coinsPaid = 0;
    engine::SubscriptionId paidSubscription{};
    engine::SubscriptionId partSubscription{};
};

TEST_F(CarWreck, AFullSpeedWheelTearsSeveralPartsOffAndASlowOneOnlyAFew) {
    BuildWorld();
    road->GetComponent<engine::BoxCollider>()->SetSize({200.0f, 1.0f, 400.0f});
    const std::vector<CarAsset> kinds = ShippedCars::All();
    std::vector<int> many, few;
    for (const float speed : {45.0f, 4.0f}) {
        std::vector<Hit> hits;
        for (std::size_t i = 0; i < kinds.size(); ++i)
            hits.push_back(Aim(kinds[i], (speed > 20.0f ? -60.0f : 10.0f) + 20.0f * static_cast<float>(i), speed));
        std::vector<Hit*> all;
        for (Hit& hit : hits) all.push_back(&hit);
        for (int i = 0; i < 64 * 3; ++i) Step(all);
        NormalTime();
        for (const Hit& hit : hits) (speed > 20.0f ? many : few).push_back(BrokenJoints(*hit.car));
    }
    int allMany = 0, allFew = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i].name);
        allMany += many[i];
        allFew += few[i];
        const int of = static_cast<int>(kinds[i].bodyParts.size() + kinds[i].glassPanes.size() + 1);
        std::printf("%-9s of %2d joints: %2d broken at 45 units/s, %2d at 4\n", kinds[i].name.c_str(), of, many[i], few[i]);
        EXPECT_GT(many[i], of / 2) << "a full-speed wheel tears most of the car apart";
        EXPECT_GE(few[i], 1) << "a slow one still knocks something off";
        EXPECT_LT(few[i], many[i]) << "but fewer";
    }
    // A tall flat back that a slow wheel leans on can still give way panel by panel, but
    // over the three kinds a slow wheel breaks far less.
    EXPECT_LE(allFew, allMany / 2);
}

TEST(HitBrace, TheBreakForcesScaleByTheFullHitsEnergyOverThisOnesWithinTheLimits) {
    const HitBrace brace{28.0f, 25.0f, {0.35f, 3.0f}};
    struct Case {
        float mass, speed, factor;
    };
    const Case cases[] = {{25.0f, 28.0f, 1.0f},   {50.0f, 28.0f, 0.5f},   {25.0f, 56.0f, 0.35f},
                          {25.0f, 20.0f, 1.96f},  {25.0f, 14.0f, 3.0f},   {25.0f, 0.0f, 3.0f},
                          {0.0f, 28.0f, 3.0f}};
    for (const Case& c : cases) EXPECT_NEAR(brace.Factor(c.mass, c.speed), c.factor, 1e-3f) << c.mass << " at " << c.speed;
    EXPECT_EQ(HitBrace{}.Factor(25.0f, 5.0f), 1.0f) << "no full speed: every hit as authored";
}

TEST(HitBrace, AHitAtTheCarsSideIsBracedHarderThanASquareOneWithinTheLimits) {
    const HitBrace brace{28.0f, 25.0f, {0.35f, 3.0f}, 1.0f};
    struct Case {
        float mass, speed, offCentre, factor;
    };
    const Case cases[] = {{25.0f, 28.0f, 0.0f, 1.0f},  {25.0f, 28.0f, 0.5f, 1.25f}, {25.0f, 28.0f, 1.0f, 2.0f},
                          {25.0f, 28.0f, 7.0f, 2.0f},  {25.0f, 28.0f, -1.0f, 1.0f}, {25.0f, 20.0f, 1.0f, 3.0f},
                          {50.0f, 56.0f, 1.0f, 0.35f}};
    for (const Case& c : cases)
        EXPECT_NEAR(brace.Factor(c.mass, c.speed, c.offCentre), c.factor, 1e-3f) << c.offCentre << " off, at " << c.speed;
    struct Off {
        float dx, halfWidth, offCentre;
    };
    const Off offs[] = {{0.0f, 0.8f, 0.0f}, {-0.4f, 0.8f, 0.5f}, {0.4f, 0.8f, 0.5f}, {2.0f, 0.8f, 1.0f}, {0.3f, 0.0f, 0.0f}};
    for (const Off& o : offs) EXPECT_NEAR(HitBrace::OffCentre(o.dx, o.halfWidth), o.offCentre, 1e-5f) << o.dx << " of " << o.halfWidth;
}

TEST_F(CarWreck, AWheelFromAWeakLaunchWrecksFewerPartsOfTheSameCarAtTheSameSpeed) {
    BuildWorld();
    road->GetComponent<engine::BoxCollider>()->SetSize({200.0f, 1.0f, 400.0f});
    options.hitBrace = {28.0f, 25.0f, {0.35f, 3.0f}};
    const std::vector<CarAsset> kinds = {ShippedCars::Hatchback(), ShippedCars::Sedan()};
    // The same physical hit; only the launch differs, and the drive's floor lends the weak one
    // no strength.
    std::vector<Hit> hits;
    for (const float launch : {28.0f, 14.0f}) {
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            hits.push_back(Aim(kinds[i], -40.0f + 20.0f * static_cast<float>(hits.size()), 28.0f));
            auto* wheel = hits.back().wheel->GetGameObject().AddComponent<Wheel>();
            wheel->minDriveSpeed = 22.0f;
            wheel->Body()->SetVelocity({0.0f, 0.0f, launch});
            wheel->Push();
            wheel->Body()->SetVelocity({0.0f, 0.0f, 28.0f});
        }
    }
    std::vector<Hit*> all;
    for (Hit& hit : hits) all.push_back(&hit);
    for (int i = 0; i < 64 * 3; ++i) Step(all);
    NormalTime();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i].name);
        const Car& full = *hits[i].car;
        const Car& soft = *hits[i + kinds.size()].car;
        EXPECT_NEAR(full.GetComponent<CarBreakable>()->BraceFactor(), 1.0f, 1e-3f);
        EXPECT_NEAR(soft.GetComponent<CarBreakable>()->BraceFactor(), 3.0f, 1e-3f) << "braced when the wheel came close";
        std::printf("%-9s %2d joints broken after a full launch, %2d after a weak one\n", kinds[i].name.c_str(),
                    BrokenJoints(full), BrokenJoints(soft));
        EXPECT_LT(BrokenJoints(soft), BrokenJoints(full));
    }
}

TEST_F(CarWreck, AWheelAtTheCarsSideIsBracedForAGlancingHitAndWrecksLess) {
    BuildWorld();
    road->GetComponent<engine::BoxCollider>()->SetSize({200.0f, 1.0f, 400.0f});
    const CarAsset sedan = ShippedCars::Sedan();
    // Three full launches at one car kind: square on, and twice half a car's width to the side,
    // once without the glancing rule and once with it. Only the rule differs between the last two.
    struct Shot {
        float offset, glancing;
    };
    const Shot shots[] = {{0.0f, 1.0f}, {0.6f, 0.0f}, {0.6f, 1.0f}};
    std::vector<Hit> hits;
    for (const Shot& shot : shots) {
        options.hitBrace = {28.0f, 25.0f, {0.35f, 3.0f}, shot.glancing};
        hits.push_back(Aim(sedan, -40.0f + 20.0f * static_cast<float>(hits.size()), 28.0f, shot.offset));
        auto* wheel = hits.back().wheel->GetGameObject().AddComponent<Wheel>();
        wheel->Body()->SetVelocity({0.0f, 0.0f, 28.0f});
        wheel->Push();
    }
    std::vector<Hit*> all;
    for (Hit& hit : hits) all.push_back(&hit);
    for (int i = 0; i < 64 * 3; ++i) Step(all);
    NormalTime();
    const float square = hits[0].car->GetComponent<CarBreakable>()->BraceFactor();
    const float side = hits[2].car->GetComponent<CarBreakable>()->BraceFactor();
    EXPECT_NEAR(square, 1.0f, 0.05f) << "square on: braced by the hit's energy alone";
    EXPECT_NEAR(hits[1].car->GetComponent<CarBreakable>()->BraceFactor(), 1.0f, 1e-3f) << "no glancing rule";
    EXPECT_GT(side, 1.3f) << "half the car's width off its centre line, measured as the wheel came close";
    EXPECT_LT(side, 2.0f);
    std::printf("sedan: %d joints broken square on, %d at its side without the rule, %d with it\n",
                BrokenJoints(*hits[0].car), BrokenJoints(*hits[1].car), BrokenJoints(*hits[2].car));
    EXPECT_LT(BrokenJoints(*hits[2].car), BrokenJoints(*hits[1].car)) << "the same glancing hit wrecks less when braced";
}

TEST_F(CarWreck, EachBrokenJointPaysOneAwardTwoRealSecondsAfterTheBreakAndNoMore) {
    BuildWorld();
    Hit hit = Aim(ShippedCars::Sedan(), 0.0f, 40.0f);
    CountAwards();
    for (int i = 0; i < 120 && !hit.broken; ++i) Step({&hit});
    ASSERT_TRUE(hit.broken);
    const int coinsBefore = Coins();
    RunSeconds(1.95);
    EXPECT_EQ(awards, 0) << "nothing is paid before two real seconds, slow motion or not";
    const int brokenAtPayout = BrokenJoints(*hit.car);
    RunSeconds(0.1);
    EXPECT_GE(awards, 1) << "then one award per frame";
    EXPECT_LE(awards, 7);
    RunSeconds(2.0);
    const int brokenAfterWalk = BrokenJoints(*hit.car);
    EXPECT_GE(brokenAtPayout, 10);
    // Each joint is tested when the walk reaches it: one broken by then pays, a later one not.
    EXPECT_GE(awards, brokenAtPayout) << "one award per broken joint";
    EXPECT_LE(awards, brokenAfterWalk);
    EXPECT_EQ(coinsPaid, 5 * awards);
    EXPECT_EQ(Coins() - coinsBefore, 5 * awards) << "the awards reach the saved balance";
    const int paid = awards;
    RunSeconds(3.0);
    EXPECT_EQ(awards, paid) << "a car pays once per break";
    NormalTime();
}

TEST_F(CarWreck, ACarWithNothingBrokenPaysNothing) {
    BuildWorld();
    Car* car = Place(ShippedCars::Van(), {0.0f, 0.0f, 30.0f});
    CountAwards();
    Run(1);
    car->SetBroken();
    RunSeconds(3.0);
    EXPECT_EQ(BrokenJoints(*car), 0);
    EXPECT_EQ(awards, 0);
}

// The car's OnDestroy is its "broken" event, not the destroy step of the same name.
TEST_F(CarWreck, OnDestroyIsRaisedWhenTheCarBreaksAndNotWhenItIsDestroyed) {
    BuildWorld();
    Car* wrecked = Place(ShippedCars::Van(), {0.0f, 0.0f, 30.0f});
    Car* removed = Place(ShippedCars::Van(), {6.0f, 0.0f, 30.0f});
    int wreckedRaised = 0;
    int removedRaised = 0;
    const engine::ScopedConnection wreckedHeard = wrecked->OnDestroy.Connect([&] { ++wreckedRaised; });
    const engine::ScopedConnection removedHeard = removed->OnDestroy.Connect([&] { ++removedRaised; });
    Run(1);
    engine::Destroy(&removed->GetGameObject());
    wrecked->SetBroken();
    Run(2);
    EXPECT_EQ(wreckedRaised, 1);
    EXPECT_EQ(removedRaised, 0);
}

TEST_F(CarWreck, TheWindshieldSwapsForItsPiecesOnceWhenItsJointGoes) {
    BuildWorld();
    const engine::GameObject& shards = effects.glassBreakEffect->GetGameObject();
    const int idle = pools->IdleCount(shards);
    Car* car = Place(ShippedCars::Sedan(), {0.0f, 0.0f, 30.0f});
    Run(1);
    auto* windshield = car->GetGameObject().GetComponentInChildren<CarBreakWindshield>();
    ASSERT_NE(windshield, nullptr);
    engine::GameObject* pane = windshield->simpleObject.Get();
    engine::GameObject* pieces = windshield->fracturedObjectsHolder.Get();
    ASSERT_TRUE(pane && pieces);
    const auto pieceBodies = pieces->GetComponentsInChildren<engine::Rigidbody>(true);
    ASSERT_GE(pieceBodies.size(), 12u);

    car->SetBroken();
    Run(3);
    EXPECT_TRUE(pane->ActiveSelf()) << "the joint holds: the pane stays whole";
    EXPECT_FALSE(pieces->ActiveSelf());

    engine::Destroy(pane->GetComponent<engine::FixedJoint>());
    Run(2);
    ASSERT_TRUE(windshield->IsBroken()) << "seen at the next check";
    EXPECT_FALSE(pane->ActiveSelf());
    EXPECT_TRUE(pieces->ActiveSelf());
    EXPECT_EQ(pools->IdleCount(shards), idle - 1) << "the shards burst out";
    EXPECT_LT(glm::distance(pieces->GetTransform().Position(), pane->GetTransform().Position()), 0.3f)
        << "where the pane is now";

    car->SetBroken();
    Run(3);
    EXPECT_EQ(pools->IdleCount(shards), idle - 1) << "shattered glass shatters once";

    // A windshield already loose when its car breaks swaps in the same moment, and its
    // pieces fly on with the pane (here falling since its joint went).
    Car* second = Place(ShippedCars::Van(), {10.0f, 0.0f, 30.0f});
    Run(1);
    auto* early = second->GetGameObject().GetComponentInChildren<CarBreakWindshield>();
    engine::Rigidbody* glass = early->simpleObject->GetComponent<engine::Rigidbody>();
    engine::Destroy(early->simpleObject->GetComponent<engine::FixedJoint>());
    Run(2);
    EXPECT_FALSE(early->IsBroken()) << "nothing watches before the break";
    const glm::vec3 flying = glass->Velocity();
    ASSERT_GT(glm::length(flying), 0.1f);
    second->SetBroken();
    EXPECT_TRUE(early->IsBroken());
    for (engine::Rigidbody* body : early->fracturedObjectsHolder->GetComponentsInChildren<engine::Rigidbody>(true))
        EXPECT_LT(glm::distance(body->Velocity(), flying), 0.05f) << "the pieces fly on with the pane";
}

TEST_F(CarWreck, ThePartWatchAnnouncesEachLoosePartOnceInOrderWithinThreeRealSeconds) {
    BuildWorld();
    Car* car = Place(ShippedCars::Hatchback(), {0.0f, 0.0f, 30.0f});
    Run(1);
    const auto& parts = car->CarModel()->BodiesPart();
    ASSERT_GT(parts.size(), 8u);
    std::vector<CarBreakablePart*> announced;
    partSubscription = CarBreakable::OnPartDestroed.Subscribe([&](CarBreakablePart* part) { announced.push_back(part); });
    auto loosen = [&](std::size_t i) { engine::Destroy(parts[i]->joint.Get()); };
    const auto emission = [&](std::size_t i) { return parts[i]->Renderer()->Material()->EmissionColor(); };
    const glm::vec4 unlit = emission(6), lateUnlit = emission(7);

    loosen(5);
    loosen(2);
    Run(1);
    car->SetBroken();
    ASSERT_EQ(announced.size(), 2u) << "parts already loose are announced in the frame of the break";
    EXPECT_EQ(announced[0], parts[2].Get());
    EXPECT_EQ(announced[1], parts[5].Get()) << "in the model's order";

    engine::Time::SetTimeScale(0.25f);  // the watch runs on real time
    RunSeconds(1.0);
    loosen(6);
    Run(2);
    ASSERT_EQ(announced.size(), 3u);
    EXPECT_EQ(announced[2], parts[6].Get());
    RunSeconds(0.5);
    EXPECT_GT(emission(6).r, unlit.r + 0.3f) << "a loose part flashes red";
    EXPECT_LT(emission(6).g, 0.2f);

    RunSeconds(2.0);  // 3.5 real seconds after the break
    loosen(7);
    Run(4);
    EXPECT_TRUE(parts[7]->IsDestroyed());
    EXPECT_EQ(announced.size(), 3u) << "a part that comes off after the watch is never announced";
    RunSeconds(0.5);
    EXPECT_EQ(emission(7), lateUnlit) << "nor flashed";
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(CarWreck, DebrisThatTheCameraHasPassedIsHiddenEveryGameSecond) {
    BuildWorld();
    Car* car = Place(ShippedCars::Van(), {0.0f, 0.0f, 30.0f});
    Run(1);
    const auto& bodies = car->GetComponent<CarHideUnvisibleParts>()->carParts;
    ASSERT_GT(bodies.size(), 20u) << "every body of the model, the main body and the hidden pieces included";
    auto hidden = [&] {
        int count = 0;
        for (const auto& body : bodies) count += body->GetGameObject().ActiveSelf() ? 0 : 1;
        return count;
    };
    car->SetBroken();
    EXPECT_EQ(hidden(), 0) << "the camera is far behind";

    // The camera moves just past the middle of the car; slow motion at a half stretches the
    // one-second interval to two real seconds.
    engine::Time::SetTimeScale(0.5f);
    camera->GetTransform().SetPosition({0.0f, 5.0f, 30.5f});
    RunSeconds(1.5);
    EXPECT_EQ(hidden(), 0) << "not checked again before a game second";
    RunSeconds(0.6);
    int behind = 0, passed = 0;
    for (const auto& body : bodies) {
        if (body->GetTransform().Position().z >= 30.5f) continue;
        ++behind;
        passed += body->GetGameObject().ActiveSelf() ? 0 : 1;
    }
    EXPECT_GT(behind, 5);
    EXPECT_EQ(passed, behind) << "everything the camera has passed is hidden";
    EXPECT_EQ(hidden(), behind) << "and nothing ahead of it";

    camera->GetTransform().SetPosition({0.0f, 5.0f, -40.0f});
    RunSeconds(2.2);
    EXPECT_EQ(hidden(), behind) << "hidden parts stay hidden";
    engine::Time::SetTimeScale(1.0f);
}

// A crash view sits ahead of the wreck and looks back at it: what it films stays.
TEST_F(CarWreck, DebrisACameraAheadLooksBackAtStaysShown) {
    BuildWorld();
    Car* car = Place(ShippedCars::Van(), {0.0f, 0.0f, 30.0f});
    Run(1);
    const auto& bodies = car->GetComponent<CarHideUnvisibleParts>()->carParts;
    car->SetBroken();
    camera->GetTransform().SetPositionAndRotation({6.0f, 3.2f, 35.0f}, engine::Transform::FromEuler({10.0f, -130.0f, 0.0f}));
    RunSeconds(2.2);
    for (const auto& body : bodies) EXPECT_TRUE(body->GetGameObject().ActiveSelf()) << body->GetGameObject().Name();
}

}  // namespace
