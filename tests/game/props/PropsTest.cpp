// Roadside props in play, with a stand-in wheel gliding along the road through them: a crate
// shatters once (one shake, one pulse, one award however many colliders follow) and hides its
// pieces once the camera has passed them; a hanging block holds until the wheel comes near and
// then falls; a barrel stack sleeps until the wheel knocks it; a rumble strip pulses once; and
// a collider outside the wheel's layer leaves every prop armed.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/PoolManager.h"
#include "game/core/SaveLoadSystem.h"
#include "game/economy/CoinCollect.h"
#include "game/economy/ObstacleReward.h"
#include "game/gameplay/launch/LaunchLayers.h"
#include "game/gameplay/props/DestructibleObject.h"
#include "game/gameplay/props/ObstacleHaptic.h"
#include "game/gameplay/props/PropLayers.h"
#include "game/gameplay/props/PropsBuilder.h"
#include "game/gameplay/props/RigidbodyActivator.h"
#include "game/gameplay/props/RigidbodySleep.h"
#include "game/presentation/CameraShaker.h"

namespace {

// Also the height of the wheel's centre when it rests on the road, whose top is at y = 0.
constexpr float WheelRadius = 0.9f;

// Played and suppressed pulses are added together, so a pulse counts whether or not it was let
// through. The tests compare the sum with absolute numbers such as 0 and 2, which needs the counts
// to start each test at zero.
int LightPulses() {
    return engine::Haptics::PlayedCount(engine::HapticPulse::Light) +
           engine::Haptics::SuppressedCount(engine::HapticPulse::Light);
}

// Each test lays out its own scene from the helpers below. The wheel's pointers stay null until
// MakeWheel has run, so Glide and RunUntilWheelAt may only be called after it.
class PropsTest : public gametest::GameTest {
protected:
    // The save and the pools get a frame to themselves before a test builds its first prop.
    void SetUp() override {
        GameTest::SetUp();
        engine::GameObject::Create("Save")->AddComponent<SaveLoadSystem>();
        pools = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        Frames(1);
        options.coinCollect = MakeCoinCollectAsset({}, 4);
        // The handler holds this fixture's address while the event is static and outlives it, so
        // TearDown has to unsubscribe before the fixture goes away.
        paid = CoinCollect::OnCoinsPaid.Subscribe([this](int coins) { payments.push_back(coins); });
    }
    void TearDown() override {
        CoinCollect::OnCoinsPaid.Unsubscribe(paid);
        GameTest::TearDown();
    }

    /// A ball on the wheel's layer at `start` that only glides along z.
    void MakeWheel(glm::vec3 start) {
        wheel = engine::GameObject::Create("Wheel");
        wheel->SetLayer(LaunchLayers::Wheel);
        wheel->GetTransform().SetPosition(start);
        wheelCollider = wheel->AddComponent<engine::SphereCollider>();
        wheelCollider->SetRadius(WheelRadius);
        body = wheel->AddComponent<engine::Rigidbody>();
        body->SetMass(25.0f);
        body->SetUseGravity(false);
        // With x, y and the rotation frozen and gravity off, a hit can change the wheel's speed
        // along z but cannot turn it off its line or lift it over a prop.
        body->SetConstraints(engine::RigidbodyConstraints::FreezePositionX | engine::RigidbodyConstraints::FreezePositionY |
                             engine::RigidbodyConstraints::FreezeRotation);
    }
    /// A road top at y = 0 for fallen things to land on.
    void MakeRoad() {
        engine::GameObject* road = engine::GameObject::Create("Road");
        road->SetLayer(LaunchLayers::Ground);
        // The box is one unit thick, so its centre at -0.5 puts the top at -0.5 + 0.5 = 0. Its
        // length of 200 covers z from -100 to 100.
        road->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        road->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 1.0f, 200.0f});
    }
    /// A prop built the way a level scene builds it: created, then woken with the rest.
    engine::GameObject* Prop(PropKind kind, glm::vec3 at, bool coins = false) {
        PropSetup setup;
        setup.kind = kind;
        setup.position = at;
        setup.coins = coins;
        engine::GameObject* holder = engine::GameObject::Create("Level");
        // Under an inactive parent nothing wakes while BuildProp is still adding and wiring
        // components. Switching the parent on afterwards wakes a finished prop.
        holder->SetActive(false);
        engine::GameObject* prop = BuildProp(setup, &holder->GetTransform(), options);
        holder->SetActive(true);
        return prop;
    }
    void Glide(float speed) { body->SetVelocity({0.0f, 0.0f, speed}); }
    // Steps one frame at a time and stops in the first frame at or past `z`, so the wheel may
    // overshoot by a frame's travel: about a third of a unit at speed 20 and 60 frames a second.
    // The assertion leaves this helper only; a calling test carries on after the failure.
    void RunUntilWheelAt(float z, int limit = 300) {
        for (int i = 0; i < limit && wheel->GetTransform().Position().z < z; ++i) Frames(1);
        ASSERT_GE(wheel->GetTransform().Position().z, z) << "the wheel never got there";
    }
    /// A collider on a layer other than the wheel's (by default the cars').
    engine::Collider& Stranger(int layer = 9) {
        engine::GameObject* debris = engine::GameObject::Create("Debris");
        debris->SetLayer(layer);
        debris->GetTransform().SetPosition({50.0f, 0.0f, -100.0f});  // out of the wheel's way
        return *debris->AddComponent<engine::BoxCollider>();
    }

    PoolManager* pools = nullptr;
    // Shared by every prop a test builds; the crate test also reads the shake settings back from
    // here to compare them with what the shaker was given.
    PropBuildOptions options;
    engine::GameObject* wheel = nullptr;
    engine::SphereCollider* wheelCollider = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::SubscriptionId paid = 0;
    // One entry per payment, in order, so the size tells how many awards were made and the values
    // how much each one was.
    std::vector<int> payments;
};

TEST_F(PropsTest, ACrateShattersOnceAndPaysOneAwardHoweverManyCollidersFollow) {
    auto* shaker = engine::GameObject::Create("Shaker")->AddComponent<CameraShaker>();
    MakeRoad();
    MakeWheel({0.0f, WheelRadius, -6.0f});
    auto* crate = Prop(PropKind::Crate, {0.0f, 0.0f, 0.0f}, true)->GetComponent<DestructibleObject>();
    ASSERT_NE(crate, nullptr);
    Frames(2);
    ASSERT_EQ(crate->fracturedObjects.size(), 8u) << "the eight pieces, the pieces' holder left out";
    EXPECT_TRUE(crate->simple->ActiveSelf());
    EXPECT_FALSE(crate->fractured->ActiveSelf()) << "an intact crate hides its pieces";
    EXPECT_TRUE(crate->interactable);

    Glide(20.0f);
    // Stops short of the crate. The loop after it goes on frame by frame and ends in the frame of
    // the shattering, while the shake still has time left to be seen.
    RunUntilWheelAt(-1.0f);
    for (int i = 0; i < 30 && crate->interactable; ++i) Frames(1);
    ASSERT_FALSE(crate->interactable) << "the wheel passed through without shattering it";
    EXPECT_FALSE(crate->simple->ActiveSelf());
    EXPECT_TRUE(crate->fractured->ActiveSelf());
    EXPECT_GT(shaker->time, 0.0f) << "the camera shakes";
    EXPECT_FLOAT_EQ(shaker->currentPreset.Duration, options.shatterShake.Duration);
    EXPECT_EQ(LightPulses(), 2) << "one from the shattering, one from the award";
    // Comparing the whole list checks the amount and the number together: a second award would
    // make it {5, 5}.
    EXPECT_EQ(payments, std::vector<int>{5});

    // The wheel rolls on through the pieces; another of its colliders comes in.
    RunUntilWheelAt(4.0f);
    engine::GameObject* second = engine::GameObject::Create("WheelRim");
    second->SetLayer(LaunchLayers::Wheel);
    auto* rim = second->AddComponent<engine::SphereCollider>();
    // The rim is never moved to the crate, so its entry is delivered by hand. Shattering and award
    // are separate components that each answer the entry, so both are called.
    crate->OnTriggerEnter(*rim);
    crate->GetComponent<ObstacleReward>()->OnTriggerEnter(*rim);
    Frames(2);
    EXPECT_EQ(LightPulses(), 2) << "nothing more";
    EXPECT_EQ(payments.size(), 1u);
    EXPECT_TRUE(crate->fractured->ActiveSelf()) << "never put back together";
}

TEST_F(PropsTest, PiecesAreHiddenOnlyOnceTheCameraHasPassedThemCheckedEveryThreeScaledSeconds) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    // The tag is what makes this the main camera.
    cameraObject->SetTag(engine::Camera::MainCameraTag);
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->GetTransform().SetPosition({0.0f, 3.0f, -10.0f});
    MakeRoad();
    MakeWheel({0.0f, 10.0f, -10.0f});  // out of the way: the crate is shattered by hand
    auto* crate = Prop(PropKind::Crate, {0.0f, 0.0f, 0.0f})->GetComponent<DestructibleObject>();
    Frames(1);
    // The entry by hand fixes the moment from which the three seconds between looks are counted.
    crate->OnTriggerEnter(*wheelCollider);
    ASSERT_FALSE(crate->interactable);
    // Reads each piece's own active flag, so it counts pieces hidden one by one and not the state
    // of their holder.
    auto shown = [&] {
        int count = 0;
        for (const auto& piece : crate->fracturedObjects) count += piece->GetGameObject().ActiveSelf() ? 1 : 0;
        return count;
    };
    Frames(10);
    EXPECT_EQ(shown(), 8) << "the camera is still behind every piece";

    // Slow motion stretches the wait: the camera passes every piece just after a look.
    engine::Time::SetTimeScale(0.5f);
    cameraObject->GetTransform().SetPosition({0.0f, 3.0f, 40.0f});
    Frames(60 * 5);  // 2.5 scaled seconds: no look yet since the one at the shattering
    EXPECT_EQ(shown(), 8);
    // So far 10 frames at full speed and 300 at half have given 0.17 + 2.5 = 2.67 scaled seconds.
    // These 120 add one more, and 3.67 is past the look at 3. A wait on real time would have
    // hidden the pieces before the check above.
    Frames(60 * 2);
    EXPECT_EQ(shown(), 0);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(PropsTest, AHangingBlockHoldsUntilTheWheelComesNearThenFalls) {
    MakeRoad();
    MakeWheel({0.0f, WheelRadius, -60.0f});
    engine::GameObject* hanging = Prop(PropKind::Hanging, {0.0f, 0.0f, 0.0f});
    auto* activator = hanging->GetComponentInChildren<RigidbodyActivator>();
    ASSERT_NE(activator, nullptr);
    ASSERT_NE(activator->rb.Get(), nullptr);
    const float startY = activator->GetTransform().Position().y;
    // A second is long enough for a released block to drop visibly, so an unchanged height shows
    // that it is held.
    Frames(60);
    EXPECT_TRUE(activator->rb->IsKinematic());
    EXPECT_TRUE(activator->interactible);
    EXPECT_FLOAT_EQ(activator->GetTransform().Position().y, startY) << "it hangs, gravity or not";

    activator->OnTriggerEnter(Stranger());
    EXPECT_TRUE(activator->interactible) << "a car driving under it does not drop it";

    Glide(30.0f);
    // Prop() leaves the reach at its default, so a fresh PropSetup gives the same value the block
    // was built with.
    const float reach = PropSetup{}.reach;
    // At speed 30 the wheel covers half a unit a frame. Two units short of the reach leaves about
    // four frames before the release, and the 20 frames of the loop below carry it well past that
    // point.
    RunUntilWheelAt(-reach - 2.0f);
    EXPECT_TRUE(activator->interactible) << "still out of reach";
    for (int i = 0; i < 20 && activator->interactible; ++i) Frames(1);
    ASSERT_FALSE(activator->interactible) << "the wheel came near and nothing let go";
    EXPECT_LT(wheel->GetTransform().Position().z, -reach + 1.0f) << "released as the wheel came in reach";
    EXPECT_FALSE(activator->rb->IsKinematic());
    // With the wheel stopped, a change in height comes from the block's own fall and not from a
    // knock.
    body->SetVelocity(glm::vec3(0.0f));
    Frames(30);
    EXPECT_LT(activator->GetTransform().Position().y, startY - 0.5f) << "it falls";
}

TEST_F(PropsTest, BarrelsRestAsleepUntilTheWheelKnocksThem) {
    MakeRoad();
    MakeWheel({0.0f, WheelRadius, -20.0f});
    engine::GameObject* stack = Prop(PropKind::Barrels, {0.0f, 0.0f, 0.0f});
    const std::vector<RigidbodySleep*> barrels = stack->GetComponentsInChildren<RigidbodySleep>();
    ASSERT_EQ(barrels.size(), 3u);
    Frames(1);
    // The places are taken before the second of waiting and used twice: first to show that nothing
    // drifts, then to measure the knock.
    std::vector<glm::vec3> places;
    for (RigidbodySleep* barrel : barrels) {
        ASSERT_NE(barrel->rb.Get(), nullptr);
        EXPECT_TRUE(barrel->rb->IsSleeping());
        places.push_back(barrel->GetTransform().Position());
    }
    Frames(60);
    for (std::size_t i = 0; i < barrels.size(); ++i) {
        EXPECT_TRUE(barrels[i]->rb->IsSleeping());
        EXPECT_LT(glm::distance(barrels[i]->GetTransform().Position(), places[i]), 1e-4f) << "barrel " << i;
    }

    Glide(20.0f);
    RunUntilWheelAt(2.0f);
    // The largest shift of the three is kept, so one barrel knocked away is enough; the wheel need
    // not touch them all.
    float moved = 0.0f;
    for (std::size_t i = 0; i < barrels.size(); ++i)
        moved = std::max(moved, glm::distance(barrels[i]->GetTransform().Position(), places[i]));
    EXPECT_GT(moved, 0.5f) << "the wheel went through the stack without waking it";
}

TEST_F(PropsTest, ARumbleStripPulsesOnceForTheWheelOnly) {
    MakeRoad();
    MakeWheel({0.0f, WheelRadius, -6.0f});
    auto* strip = Prop(PropKind::Bump, {0.0f, 0.0f, 0.0f})->GetComponent<ObstacleHaptic>();
    ASSERT_NE(strip, nullptr);
    Frames(1);
    // The stranger comes first, while the strip is still armed; after the wheel's pass a missing
    // pulse would prove nothing about layers.
    strip->OnTriggerEnter(Stranger());
    EXPECT_TRUE(strip->interactable);
    EXPECT_EQ(LightPulses(), 0);
    Glide(20.0f);
    RunUntilWheelAt(3.0f);
    EXPECT_FALSE(strip->interactable);
    EXPECT_EQ(LightPulses(), 1);
    // The strip is already disarmed, so this second entry has to leave the count at 1.
    strip->OnTriggerEnter(*wheelCollider);
    EXPECT_EQ(LightPulses(), 1);
}

TEST_F(PropsTest, ACrateTouchedByTheRoadStaysIntactAndArmed) {
    // Coins are switched on, so an empty payment list means that the award held back and not that
    // there was none to pay.
    auto* crate = Prop(PropKind::Crate, {0.0f, 0.0f, 0.0f}, true)->GetComponent<DestructibleObject>();
    Frames(1);
    engine::Collider& stranger = Stranger(LaunchLayers::Ground);
    crate->OnTriggerEnter(stranger);
    crate->GetComponent<ObstacleReward>()->OnTriggerEnter(stranger);
    EXPECT_TRUE(crate->interactable);
    EXPECT_TRUE(crate->simple->ActiveSelf());
    EXPECT_FALSE(crate->fractured->ActiveSelf());
    EXPECT_TRUE(payments.empty());
    EXPECT_EQ(LightPulses(), 0);
}

TEST_F(PropsTest, PiecesHiddenWhenTheCrateIsMadeAreNeverCollected) {
    engine::GameObject* object = engine::GameObject::Create("Prop");
    object->SetActive(false);
    engine::GameObject* simple = engine::GameObject::Create("Simple", &object->GetTransform());
    engine::GameObject* fractured = engine::GameObject::Create("Fractured", &object->GetTransform());
    engine::GameObject::Create("Piece", &fractured->GetTransform());
    fractured->SetActive(false);
    // The component is added while its object is inactive, so both fields are set before switching
    // the object on wakes it. The pieces are already hidden by then, and the list stays empty:
    // pieces have to be active when the crate wakes to be gathered.
    auto* crate = object->AddComponent<DestructibleObject>();
    crate->simple = simple;
    crate->fractured = fractured;
    object->SetActive(true);
    EXPECT_TRUE(crate->fracturedObjects.empty());
}

}  // namespace

// Cones and tyres rest asleep until the wheel bowls them over; the barrier splinters as the
// wheel breaks through; each pays one award on the wheel's first pass when it is set to.
TEST_F(PropsTest, ConesTyresAndTheBarrierGiveWayToTheWheelAndPayOnce) {
    // `shatters` picks the checks: the barrier is judged by its DestructibleObject, the other two
    // by how far their resting bodies move.
    const struct {
        PropKind kind;
        bool shatters;
    } cases[] = {{PropKind::Cones, false}, {PropKind::Tyres, false}, {PropKind::Barrier, true}};
    // One wheel meets the props in turn at z = 0, 20 and 40. It is stopped about 3 past each, and
    // the next is built some 17 units ahead of it.
    float z = 0.0f;
    MakeRoad();
    MakeWheel({0.0f, WheelRadius, -8.0f});
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Emptied for each prop, so the comparison below sees this prop's award alone.
        payments.clear();
        engine::GameObject* prop = Prop(c.kind, {0.0f, 0.0f, z}, true);
        Frames(2);
        // Stays empty for the barrier, which makes the loops over places below do nothing in that
        // case.
        std::vector<engine::Rigidbody*> bodies;
        auto* destructible = prop->GetComponent<DestructibleObject>();
        if (c.shatters) {
            ASSERT_NE(destructible, nullptr);
            EXPECT_FALSE(destructible->fractured->ActiveSelf()) << "whole until hit";
        } else {
            for (RigidbodySleep* rest : prop->GetComponentsInChildren<RigidbodySleep>()) bodies.push_back(rest->rb.Get());
            ASSERT_GE(bodies.size(), 2u);
            for (engine::Rigidbody* b : bodies) EXPECT_TRUE(b->IsSleeping());
        }
        std::vector<glm::vec3> places;
        for (engine::Rigidbody* b : bodies) places.push_back(b->GetTransform().Position());
        Frames(30);
        for (std::size_t i = 0; i < bodies.size(); ++i)
            EXPECT_LT(glm::distance(bodies[i]->GetTransform().Position(), places[i]), 1e-4f) << "at rest before the wheel";

        Glide(20.0f);
        RunUntilWheelAt(z + 3.0f);
        if (c.shatters) {
            EXPECT_FALSE(destructible->interactable);
            EXPECT_TRUE(destructible->fractured->ActiveSelf());
        } else {
            float moved = 0.0f;
            for (std::size_t i = 0; i < bodies.size(); ++i)
                moved = std::max(moved, glm::distance(bodies[i]->GetTransform().Position(), places[i]));
            EXPECT_GT(moved, 0.3f) << "the wheel went through without knocking anything";
        }
        EXPECT_EQ(payments, std::vector<int>{5});
        // The wheel stands still while the next prop is built and watched at rest for 32 frames;
        // at speed 20 it would otherwise use up about 10 units of its run-up.
        body->SetVelocity(glm::vec3(0.0f));
        z += 20.0f;
    }
}

// MakeWheel is not used here because its wheel has gravity off and its height frozen, so it could
// not climb or fall. This ball is free on every axis. The fixture's own wheel stays null, so the
// ball is driven and watched directly.
TEST_F(PropsTest, AWheelRollingOntoARampLeapsFromIt) {
    MakeRoad();
    engine::GameObject* ball = engine::GameObject::Create("Wheel");
    ball->SetLayer(LaunchLayers::Wheel);
    ball->GetTransform().SetPosition({0.0f, WheelRadius, -10.0f});
    ball->AddComponent<engine::SphereCollider>()->SetRadius(WheelRadius);
    auto* rolling = ball->AddComponent<engine::Rigidbody>();
    rolling->SetMass(25.0f);
    Prop(PropKind::Ramp, {0.0f, 0.0f, 0.0f});
    Frames(2);
    rolling->SetVelocity({0.0f, 0.0f, 18.0f});
    // The peak is kept frame by frame because the wheel may be down again when the two seconds
    // end. From z = -10 at speed 18 it reaches the ramp after roughly 33 of the 120 frames.
    float highest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        highest = std::max(highest, ball->GetTransform().Position().y);
    }
    // On the flat road the centre stays at 0.9, so only a rise above 1.7 counts as a leap.
    EXPECT_GT(highest, WheelRadius + 0.8f) << "the ramp lifts the wheel above its lip";
    EXPECT_GT(ball->GetTransform().Position().z, 5.0f) << "and the wheel carries on past it";
}
