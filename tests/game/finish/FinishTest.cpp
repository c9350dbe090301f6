// The finish in play: the wheel's entry stops the cars and looses the first wall (whose
// bricks then sleep, costing the physics nothing), each wall hit looses the next, and each
// segment reached sets the bonus multiplier and restarts the two-second countdown that wins
// the level once.

#include "FinishTestSupport.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "game/presentation/CameraController.h"

namespace finishtest {
namespace {

TEST_F(FinishTest, EnteringStopsTheCarsAndLoosesTheFirstWallIntoSleepingBricks) {
    BuildScreens();
    BuildLevel();
    Frames(2);
    car->BeginMove();
    const std::size_t bodiesBefore = engine::PhysicsWorld::Current().Stats().bodies;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Intact(*WallAt(i)));

    Glide(10.0f);
    RunUntilWheelAt(0.0f);
    Frames(1);

    EXPECT_EQ(entries, 1);
    EXPECT_EQ(car->MoveSpeed(), 0.0f);
    EXPECT_EQ(loosedWalls, std::vector<int>{0});
    EXPECT_FALSE(Intact(*WallAt(0)));
    EXPECT_TRUE(Intact(*WallAt(1)));
    EXPECT_TRUE(Intact(*WallAt(2)));
    EXPECT_TRUE(finish->finishCameraTrigger->IsTapping());
    EXPECT_TRUE(panel->content->ActiveSelf()) << "the tap-tap bar shows";

    // Only the loosed wall's bricks joined the physics, and they sleep where they stand.
    Frames(10);
    const std::size_t bricks = WallAt(0)->bricks.size();
    ASSERT_GT(bricks, 0u);
    const engine::PhysicsStats stats = engine::PhysicsWorld::Current().Stats();
    EXPECT_EQ(stats.bodies, bodiesBefore + bricks);
    EXPECT_GE(stats.sleepingBodies, bricks);
    for (const engine::Ref<engine::Rigidbody>& brick : WallAt(0)->bricks) {
        EXPECT_TRUE(brick->IsSleeping());
        EXPECT_FLOAT_EQ(brick->Mass(), 1.0f) << "no Mass upgrade: the heaviest bricks";
    }
}

TEST_F(FinishTest, EachWallTheWheelBreaksIntoLoosesTheNextAndItsBricksGoLight) {
    BuildLevel();
    Frames(2);
    Glide(10.0f);
    RunUntilWheelAt(0.0f);
    ASSERT_EQ(loosedWalls, std::vector<int>{0});

    for (int hit = 0; hit < 3; ++hit) {
        FinishSegmentWall& wall = *WallAt(hit);
        // The wall's trigger reaches 0.7 in front of its middle; the wheel's front is a radius ahead of it.
        RunUntilWheelAt(wall.GetTransform().Position().z - 0.7f - WheelRadius - 0.3f);
        EXPECT_TRUE(wall.interactable) << "wall " << hit << " not reached yet";
        const std::size_t loosedBefore = loosedWalls.size();
        for (int i = 0; i < 60 && wall.interactable; ++i) Frames(1);
        ASSERT_FALSE(wall.interactable) << "the wheel never broke into wall " << hit;
        if (hit < 2) {
            EXPECT_EQ(loosedWalls.size(), loosedBefore + 1);
            EXPECT_EQ(loosedWalls.back(), hit + 1);
            EXPECT_FALSE(Intact(*WallAt(hit + 1)));
        } else {
            EXPECT_EQ(loosedWalls.size(), loosedBefore) << "no wall is left after the last";
        }
        Frames(10);  // 0.1 scaled seconds and more
        for (const engine::Ref<engine::Rigidbody>& brick : wall.bricks)
            EXPECT_FLOAT_EQ(brick->Mass(), FinishSegmentWall::HitBrickMass);
    }
    EXPECT_EQ(loosedWalls, (std::vector<int>{0, 1, 2}));
}

TEST_F(FinishTest, EachSegmentSetsTheBonusAndRestartsTheCountdownWhoseEndWinsOnce) {
    BuildLevel();
    Frames(2);
    Glide(12.0f);
    // Through the first three segments, then the wheel stops on the third.
    RunUntilWheelAt(SegmentAt(2)->GetTransform().Position().z);
    body->SetIsKinematic(true);
    ASSERT_EQ(reachedMultipliers.size(), 3u);
    EXPECT_FLOAT_EQ(reachedMultipliers[0], 1.0f);
    EXPECT_FLOAT_EQ(reachedMultipliers[1], 1.2f);
    EXPECT_FLOAT_EQ(reachedMultipliers[2], 1.0f + 0.2f + 0.2f);
    EXPECT_FLOAT_EQ(PlayerStats::BonusMultiplier, SegmentAt(2)->Multiplier());
    EXPECT_TRUE(levelEnds.empty()) << "segments a fraction of a second apart keep restarting the countdown";

    while (levelEnds.empty() && engine::Time::GameTime() < reachedAt.back() + 3.0) Frames(1);
    ASSERT_EQ(levelEnds, std::vector<bool>{true});
    const double waited = engine::Time::GameTime() - reachedAt.back();
    EXPECT_GE(waited, Finish::WinDelay - 1.0 / 30.0);
    EXPECT_LE(waited, Finish::WinDelay + 2.0 / 60.0);

    // The level end froze the wheel. Even carried on into the next segment, nothing ends twice.
    EXPECT_TRUE(body->IsKinematic());
    body->SetIsKinematic(false);
    Glide(12.0f);
    RunUntilWheelAt(SegmentAt(3)->GetTransform().Position().z);
    Frames(200);
    EXPECT_EQ(levelEnds, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(PlayerStats::BonusMultiplier, SegmentAt(2)->Multiplier());
}

TEST_F(FinishTest, ReachedSegmentsTakeTheGradientColourByTheirPlace) {
    FinishSetup setup = CompactSetup();
    setup.wallCount = 0;
    setup.colorKeys = {{engine::Colors::Green, 0.0f}, {engine::Colors::Red, 1.0f}};
    BuildLevel(setup);
    Frames(2);
    const engine::Color before = SegmentAt(0)->meshRenderer->SharedMaterial(FinishSegment::ColorSlot)->Color();
    Glide(20.0f);
    RunUntilWheelAt(SegmentAt(5)->GetTransform().Position().z + 1.0f);
    Frames(40);  // the colour tween takes half a real second
    const auto colour = [&](int i) { return SegmentAt(i)->meshRenderer->Material(FinishSegment::ColorSlot)->Color(); };
    EXPECT_NE(before, engine::Colors::Green);
    EXPECT_EQ(colour(0), engine::Colors::Green);
    EXPECT_EQ(colour(5), engine::Colors::Red);
    const glm::vec4 middle = colour(2);
    EXPECT_NEAR(middle.r, 0.4f, 1e-4f);
    EXPECT_NEAR(middle.g, 0.6f, 1e-4f);
}

TEST_F(FinishTest, LabelsReadTheSummedMultipliersAndTheBricksWeighByTheMassUpgrade) {
    BuildLevel();
    Frames(1);
    std::vector<std::string> labels;
    for (const engine::Ref<FinishSegment>& segment : finish->segments) labels.push_back(segment->multiplierText->Text());
    EXPECT_EQ(labels, (std::vector<std::string>{"X1.0", "X1.2", "X1.4", "X1.6", "X1.8", "X2.0"}));

    struct Case {
        float massUpgradePercent;
        float mass;
    };
    for (const Case& c : {Case{0.0f, 1.0f}, Case{0.5f, 0.55f}, Case{1.0f, 0.1f}, Case{1.5f, 0.1f}, Case{-1.0f, 1.0f}})
        EXPECT_NEAR(finish->BrickMassFor(c.massUpgradePercent), c.mass, 1e-6f) << c.massUpgradePercent;
}

// However fast the wheel comes, and though it rises as if bounced off the bricks, it stops at
// the end block's face instead of flying over it into the field; the camera then holds on
// the last segment reached until the level is won.
class EndBlockHold : public FinishTest, public ::testing::WithParamInterface<float> {};

TEST_P(EndBlockHold, TheWheelStopsAtTheEndBlockAndTheViewHoldsOnTheSegmentReached) {
    const float speed = GetParam();
    auto* rig = engine::GameObject::Create("CameraRig")->AddComponent<CameraController>();
    BuildLevel();
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionX | engine::RigidbodyConstraints::FreezeRotation);
    Frames(2);
    const float endBlock = finish->EndBlockZ();
    ASSERT_LT(endBlock, 1000.0f) << "the finish has an end block";
    float furthestFront = -1000.0f;
    for (int frame = 0; frame < 60 * 10 && levelEnds.empty(); ++frame) {
        // Rising all the way: without the hold it would clear the four-unit block.
        if (wheel->GetTransform().Position().z + wheel->HalfLength() < endBlock - 0.01f) body->SetVelocity({0.0f, 3.0f, speed});
        Frames(1);
        furthestFront = std::max(furthestFront, wheel->GetTransform().Position().z + wheel->HalfLength());
    }
    EXPECT_LE(furthestFront, endBlock + 0.01f) << "the wheel stayed before the end block";
    EXPECT_GE(furthestFront, endBlock - 0.5f) << "it got there";
    ASSERT_EQ(levelEnds, std::vector<bool>{true});
    EXPECT_EQ(finish->ReachedSegmentNumber(), static_cast<int>(finish->segments.size())) << "it reached the last segment";
    EXPECT_EQ(rig->Target(), &finish->ReachedSegment()->GetGameObject()) << "the view holds on the segment reached";
    EXPECT_EQ(rig->CurrentView(), PointOfView::Finish);
}

INSTANTIATE_TEST_SUITE_P(Speeds, EndBlockHold, ::testing::Values(15.0f, 60.0f));

}  // namespace
}  // namespace finishtest
