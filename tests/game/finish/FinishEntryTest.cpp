// The finish entry: the wheel is eased toward the centre line, three real seconds of taps
// fill the bar (whatever slow motion does to the game), and the push is as strong as the
// bar is full.

#include "FinishTestSupport.h"

#include <algorithm>

#include "game/presentation/SlowmotionController.h"

namespace finishtest {
namespace {

TEST(TapTapFill, TapsFillTheBarAndIdleFramesDrainItThroughTheSmoothing) {
    // Six taps in a row, then two more close three quarters of the gap to a full bar.
    const std::vector<float> afterEachTap{0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.9f, 0.975f, 0.99375f};
    float fill = 0.0f;
    for (float expected : afterEachTap) {
        fill = FinishAreaTrigger::NextTapTapProgress(fill, true);
        EXPECT_NEAR(fill, expected, 1e-5f);
    }
    EXPECT_NEAR(FinishAreaTrigger::NextTapTapProgress(0.15f, false), 0.1425f, 1e-6f);
    EXPECT_NEAR(FinishAreaTrigger::NextTapTapProgress(0.004f, false), 0.001f, 1e-6f) << "the clamp at 0 shortens the step";
    EXPECT_EQ(FinishAreaTrigger::NextTapTapProgress(0.0f, false), 0.0f);

    FinishAreaTrigger trigger;
    EXPECT_FLOAT_EQ(trigger.PushForce(0.0f), 10.0f);
    EXPECT_FLOAT_EQ(trigger.PushForce(1.0f), 200.0f);
    EXPECT_FLOAT_EQ(trigger.PushForce(0.5f), 105.0f);
}

// Entering at 12 per second under slow motion, the player taps once every `period` frames
// (0: never) for the whole window; a frame without a tap drains the bar, so only steady
// tapping keeps it up until the push.
class TapTap : public FinishTest, public ::testing::WithParamInterface<int> {};

TEST_P(TapTap, ThreeRealSecondsOfTapsSetThePushWhateverTheSlowMotion) {
    const int period = GetParam();
    engine::GameObject::Create("Time")->AddComponent<SlowmotionController>()->FixedTimeStep = 1.0f / 60.0f;
    BuildScreens();
    FinishSetup setup = CompactSetup();
    setup.runUpLength = 30.0f;  // nothing in the way until the push
    BuildLevel(setup);
    Frames(2);
    Glide(12.0f);
    RunUntilWheelAt(-1.0f);
    FinishAreaTrigger& trigger = *finish->finishCameraTrigger;
    for (int i = 0; i < 30 && !trigger.IsTapping(); ++i) Frames(1);
    ASSERT_TRUE(trigger.IsTapping());
    EXPECT_EQ(FinishAreaTrigger::Tapping(), &trigger);
    const double start = engine::Time::UnscaledTime();

    float expected = trigger.TapTapProgress();
    float beforePush = body->Velocity().z;
    float slowest = 1.0f;
    float highest = 0.0f;
    for (int frame = 0; trigger.IsTapping() && engine::Time::UnscaledTime() - start < 4.0; ++frame) {
        const bool tap = period > 0 && frame % period == 0;
        if (tap) engine::InputPump::Current().Push(engine::InputEvent::PointerDownAt({360.0f, 300.0f}));
        if (period > 0 && frame % period == 1 % period)
            engine::InputPump::Current().Push(engine::InputEvent::PointerUpAt({360.0f, 300.0f}));
        beforePush = body->Velocity().z;
        slowest = std::min(slowest, engine::Time::TimeScale());
        Frames(1);
        if (!trigger.IsTapping()) break;  // this frame ended the window: its tap came too late
        expected = FinishAreaTrigger::NextTapTapProgress(expected, tap);
        ASSERT_NEAR(panel->bar->FillAmount(), expected, 1e-4f) << "the bar shows the fill of frame " << frame;
        highest = std::max(highest, expected);
    }
    EXPECT_LE(slowest, 0.25f) << "the entry slowed the game down";
    ASSERT_FALSE(trigger.IsTapping());
    EXPECT_EQ(FinishAreaTrigger::Tapping(), nullptr);
    EXPECT_NEAR(engine::Time::UnscaledTime() - start, FinishAreaTrigger::TapTapDuration, 2.0 / 60.0);
    const float fill = trigger.TapTapProgress();
    if (period == 0) {
        EXPECT_EQ(fill, 0.0f) << "no taps: an empty bar and the weakest push";
    } else if (period == 2) {
        EXPECT_GT(fill, 0.95f) << "a tap every other frame keeps the bar near full";
    } else if (period == 20) {
        EXPECT_LT(highest, 0.25f) << "three taps a second barely lift it";
    }
    Frames(2);  // the push acts in the next physics step
    EXPECT_NEAR(body->Velocity().z - beforePush, trigger.PushForce(fill), 0.05f * trigger.PushForce(fill));
    Frames(30);
    EXPECT_FALSE(panel->content->ActiveSelf()) << "the bar went away";
}

INSTANTIATE_TEST_SUITE_P(Taps, TapTap, ::testing::Values(0, 2, 6, 20));

TEST_F(FinishTest, TheWheelIsEasedToTheCentreOnlyFromFarOffIt) {
    struct Case {
        float enterX;
        float settledX;
    };
    BuildLevel();
    Frames(2);
    for (const Case& c : {Case{3.5f, 1.0f}, Case{-2.0f, -2.0f}, Case{-2.5f, -1.0f}, Case{1.5f, 1.5f}}) {
        wheel->GetTransform().SetPosition({c.enterX, 3.0f, -5.0f});
        finish->finishCameraTrigger->FixWheelPosition(wheel);
        EXPECT_EQ(wheel->GetTransform().Parent(), &road->GetTransform());
        Frames(35);
        const glm::vec3 settled = wheel->GetTransform().Position();
        EXPECT_NEAR(settled.x, c.settledX, 1e-4f) << c.enterX;
        EXPECT_NEAR(settled.y, wheel->GetSize() + 0.5f, 1e-4f) << "the riding height";
    }
}

// The entry takes a fast wheel down to the entry speed, and the braking track after the push
// lets the bar alone decide how far it gets, whatever speed the wheel kept: an empty bar stops
// it on the first segment, a half bar short of the top, a full one carries it to the last,
// against the end block and no further.
struct Bar {
    int tapEvery;  // frames from one tap to the next (0: no taps)
    int fewestSegments;
    int mostSegments;  // 0: the last
};

class EntryAndPush : public FinishTest, public ::testing::WithParamInterface<Bar> {};

TEST_P(EntryAndPush, TheEntrySlowsTheWheelAndTheBarSetsHowFarThePushCarriesIt) {
    const Bar bar = GetParam();
    engine::GameObject::Create("Time")->AddComponent<SlowmotionController>()->FixedTimeStep = 1.0f / 60.0f;
    BuildScreens();
    FinishSetup setup = CompactSetup();
    setup.entrySpeed = 8.0f;
    setup.pushForceMinMax = {0.0f, 60.0f};
    setup.fullPushReach = 1.3f;
    setup.pushReachPower = 0.75f;
    setup.tapStep = 0.065f;  // six taps a second fill about half the bar
    setup.idleStep = -0.0025f;
    setup.wallCount = 0;  // the brake alone, no bricks in the way
    BuildLevel(setup);
    Frames(2);
    Glide(40.0f);
    RunUntilWheelAt(-1.0f);
    FinishAreaTrigger& trigger = *finish->finishCameraTrigger;
    for (int i = 0; i < 30 && !trigger.IsTapping(); ++i) Frames(1);
    ASSERT_TRUE(trigger.IsTapping());
    EXPECT_LE(glm::length(body->Velocity()), 8.0f + 1e-3f) << "taken in at the entry speed";
    for (int frame = 0; trigger.IsTapping(); ++frame) {
        if (bar.tapEvery > 0 && frame % bar.tapEvery == 0)
            engine::InputPump::Current().Push(engine::InputEvent::PointerDownAt({360.0f, 300.0f}));
        if (bar.tapEvery > 0 && frame % bar.tapEvery == 1)
            engine::InputPump::Current().Push(engine::InputEvent::PointerUpAt({360.0f, 300.0f}));
        Frames(1);
    }
    for (int i = 0; i < 60 * 20 && levelEnds.empty(); ++i) Frames(1);
    ASSERT_EQ(levelEnds, std::vector<bool>{true});
    const int reached = finish->ReachedSegmentNumber();
    const int last = static_cast<int>(finish->segments.size());
    EXPECT_GE(reached, bar.fewestSegments) << "tapping every " << bar.tapEvery << " frames";
    EXPECT_LE(reached, bar.mostSegments > 0 ? bar.mostSegments : last) << "tapping every " << bar.tapEvery << " frames";
    EXPECT_LE(wheel->GetTransform().Position().z + wheel->HalfLength(), finish->EndBlockZ() + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Bars, EntryAndPush,
                         ::testing::Values(Bar{0, 1, 1}, Bar{10, 3, 5}, Bar{2, 6, 0}));

}  // namespace
}  // namespace finishtest
