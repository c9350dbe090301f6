// Slow motion: a sequence ramps the time scale down and back up on real time, keeps the
// physics step at time scale x the base step, and always ends at exactly 1 and the base step;
// a new sequence or a level change abandons the running one. The trigger on a car fires once,
// for the wheel only, and turns the hit into the show: crash view, slow motion, broken car.

#include <gtest/gtest.h>

#include "../GameTestSupport.h"
#include "../launch/LaunchTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/PlayerStats.h"
#include "game/gameplay/traffic/Car.h"
#include "game/gameplay/traffic/CarBreakablePart.h"
#include "game/gameplay/traffic/CarModel.h"
#include "game/presentation/CrashViewWatch.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/PresentationTuning.h"
#include "game/presentation/SlowmotionController.h"
#include "game/presentation/SlowmotionTrigger.h"

namespace {

constexpr double Frame = 1.0 / 64.0;
constexpr float BaseStep = 1.0f / 64.0f;

SlowmotionPreset Preset() {
    SlowmotionPreset preset;
    preset.factor = 0.2f;
    preset.enterTime = 0.25f;
    preset.duration = 0.5f;
    preset.leaveTime = 0.25f;
    // A leave curve that stops short of 1: the sequence must still land on normal time.
    preset.leaveCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.9f);
    return preset;
}

class SlowmotionTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        rt.GetTime().fixedDeltaTime = BaseStep;
        slowmotion = engine::GameObject::Create("SlowmotionController")->AddComponent<SlowmotionController>();
        Frames(1, Frame);
    }
    SlowmotionController* slowmotion = nullptr;
};

TEST_F(SlowmotionTest, ASequenceHoldsTheFactorAndEndsAtExactlyNormalTimeAndTheBaseStep) {
    EXPECT_FLOAT_EQ(slowmotion->FixedTimeStep, BaseStep) << "the base step is the engine's on the first frame";
    int ended = 0;
    slowmotion->DoSlowmotion(Preset(), [&] { ++ended; });
    EXPECT_LT(engine::Time::TimeScale(), 1.0f) << "the first change happens in the frame that starts the ramp";
    Frames(16 + 8, Frame);  // through the ramp down and into the hold
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.2f * BaseStep);
    EXPECT_EQ(ended, 0);
    float lowest = 1.0f;
    for (int i = 0; i < 80; ++i) {
        Frames(1, Frame);
        // Everything the physics does keeps pace with the game.
        EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), engine::Time::TimeScale() * BaseStep);
        lowest = std::min(lowest, engine::Time::TimeScale());
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(engine::Time::FixedDeltaTime(), BaseStep);
    EXPECT_FALSE(slowmotion->doSlowmotionRoutine.IsRunning());
}

TEST_F(SlowmotionTest, ANewSequenceAbandonsTheRunningOneAndOnlyItsOwnEndRuns) {
    int first = 0, second = 0;
    slowmotion->DoSlowmotion(Preset(), [&] { ++first; });
    Frames(30, Frame);  // in the hold of the first
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
    slowmotion->DoSlowmotion(Preset(), [&] { ++second; });
    // The new ramp down starts from 1, not from where the old one stood.
    EXPECT_NEAR(engine::Time::TimeScale(), 1.0f + (0.2f - 1.0f) * (4.0f * static_cast<float>(Frame)), 1e-5f);
    Frames(120, Frame);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(SlowmotionTest, ALevelChangeEndsSlowMotionAtOnceWithoutTheEndAction) {
    int ended = 0;
    slowmotion->DoSlowmotion(Preset(), [&] { ++ended; });
    Frames(30, Frame);
    ASSERT_LT(engine::Time::TimeScale(), 1.0f);
    slowmotion->OnLevelStartLoading(2);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(engine::Time::FixedDeltaTime(), BaseStep);
    Frames(120, Frame);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST(SlowmotionCrashView, TheFullCrashViewComesEveryFewCars) {
    struct Case {
        int cars, crashed, every;
        PointOfView view;
    };
    const Case cases[] = {
        {0, 1, 3, PointOfView::Crash},     {1, 1, 3, PointOfView::CrashFull}, {2, 1, 3, PointOfView::Crash},
        {2, 2, 3, PointOfView::CrashFull}, {3, 1, 3, PointOfView::Crash},     {3, 2, 3, PointOfView::Crash},
        {3, 3, 3, PointOfView::CrashFull}, {7, 6, 3, PointOfView::CrashFull}, {7, 4, 3, PointOfView::Crash},
        {5, 2, 2, PointOfView::CrashFull}, {5, 3, 1, PointOfView::CrashFull},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SlowmotionTrigger::ChooseCrashView(c.cars, c.crashed, c.every), c.view)
            << c.cars << " cars, " << c.crashed << " crashed, every " << c.every;
}

// A level with cars, each with its slow-motion trigger, the rig and the time owner.
class SlowmotionTriggerTest : public launchtest::LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        engine::GameObject::Create("SlowmotionController")->AddComponent<SlowmotionController>();
        BuildScreens();
        rig->m_Points = DefaultCameraPoints();
        BuildLevel({{0.0f, 0.75f, 30.0f}, {0.0f, 0.75f, 45.0f}, {0.0f, 0.75f, 60.0f}});
        for (Car* car : cars) {
            engine::GameObject* object = engine::GameObject::Create("SlowmotionTrigger", &car->GetTransform());
            auto* box = object->AddComponent<engine::BoxCollider>();
            box->SetIsTrigger(true);
            box->SetSize({3.0f, 2.0f, 2.0f});
            auto* trigger = object->AddComponent<SlowmotionTrigger>();
            trigger->slowmotionPreset = Preset();
            triggers.push_back(trigger);
        }
        Run(2);
        wheelCollider = wheel.wheel->GetGameObject().GetComponentInChildren<engine::Collider>();
        ASSERT_NE(wheelCollider, nullptr);
    }
    std::vector<SlowmotionTrigger*> triggers;
    engine::Collider* wheelCollider = nullptr;
};

TEST_F(SlowmotionTriggerTest, TheWheelsFirstEntryTurnsTheHitIntoTheShowAndLaterEntriesDoNothing) {
    SlowmotionTrigger& trigger = *triggers[0];
    // Something else passing through first changes nothing.
    engine::GameObject* other = engine::GameObject::Create("Debris");
    auto* debris = other->AddComponent<engine::BoxCollider>();
    trigger.OnTriggerEnter(*debris);
    EXPECT_FALSE(trigger.Passed());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    trigger.OnTriggerEnter(*wheelCollider);
    EXPECT_TRUE(trigger.Passed());
    EXPECT_TRUE(cars[0]->IsBroken());
    EXPECT_EQ(PlayerStats::CrashedCars, 1);
    EXPECT_FALSE(wheel.wheel->CanJump());
    EXPECT_LT(engine::Time::TimeScale(), 1.0f);

    // The cut to the crash comes a tenth of a scaled second later, onto the trigger.
    Run(2);
    EXPECT_NE(rig->Target(), &trigger.GetGameObject());
    Run(40);
    EXPECT_EQ(rig->Target(), &trigger.GetGameObject());
    EXPECT_EQ(rig->CurrentView(), PointOfView::Crash) << "the first of three cars";

    trigger.OnTriggerEnter(*wheelCollider);
    trigger.OnTriggerExit(*wheelCollider);
    EXPECT_TRUE(wheel.wheel->CanJump());
    EXPECT_EQ(PlayerStats::CrashedCars, 1) << "a trigger fires once";

    // When the slow motion ends the rig goes back after the wheel.
    Run(120);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(rig->Target(), &wheel.wheel->GetGameObject());
    EXPECT_EQ(rig->CurrentView(), PointOfView::Follow);
}

TEST_F(SlowmotionTriggerTest, HittingTheNextCarInSlowMotionKeepsTheCameraOnTheNewCrash) {
    triggers[0]->OnTriggerEnter(*wheelCollider);
    Run(20);
    triggers[1]->OnTriggerEnter(*wheelCollider);
    Run(40);
    EXPECT_EQ(rig->Target(), &triggers[1]->GetGameObject()) << "the first car's end action did not run";
    triggers[2]->OnTriggerEnter(*wheelCollider);
    Run(40);
    EXPECT_EQ(rig->Target(), &triggers[2]->GetGameObject());
    EXPECT_EQ(rig->CurrentView(), PointOfView::CrashFull) << "the third crashed car gets the full view";
    Run(200);
    EXPECT_EQ(rig->CurrentView(), PointOfView::Follow);
    EXPECT_EQ(engine::Time::FixedDeltaTime(), launchtest::Step) << "back on the base step";
}

// A slow wheel pushes the wreck on past the place of the hit, a fast one throws it: the crash
// view films the wreck's main body wherever it goes, from either side.
TEST_F(SlowmotionTriggerTest, TheCrashViewFollowsTheWreckTheHitCarriesOn) {
    engine::GameObject* body = engine::GameObject::Create("MainBody", &cars[0]->GetTransform());
    auto* rb = body->AddComponent<engine::Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetIsKinematic(true);
    auto* model = cars[0]->GetGameObject().AddComponent<CarModel>();
    model->mainBody = rb;
    cars[0]->carModel = model;
    triggers[0]->slowmotionPreset.duration = 5.0f;  // the crash view lasts the whole test
    triggers[0]->OnTriggerEnter(*wheelCollider);
    Run(40);
    ASSERT_EQ(rig->Target(), body);
    const glm::vec3 hitAt = body->GetTransform().Position();
    struct Carried {
        const char* what;
        glm::vec3 by;
    };
    for (const Carried& c : {Carried{"pushed along the road", {0.0f, 0.0f, 8.0f}}, Carried{"thrown up and ahead", {1.0f, 6.0f, 14.0f}},
                             Carried{"knocked to the kerb", {-3.0f, 0.5f, 3.0f}}}) {
        SCOPED_TRACE(c.what);
        body->GetTransform().SetPosition(hitAt + c.by);
        Run(30);
        ASSERT_EQ(rig->CurrentView(), PointOfView::Crash);
        const glm::vec3 at = body->GetTransform().Position();
        EXPECT_TRUE(CrashViewWatch::ViewHoldsSubject(*engine::Camera::Main(), {engine::Aabb{at - glm::vec3(1.0f), at + glm::vec3(1.0f)}}, 0.001f));
    }
}

TEST_F(SlowmotionTriggerTest, AMainBodyAwayFromItsCarLeavesTheCrashViewOnThePlaceOfTheHit) {
    engine::GameObject* body = engine::GameObject::Create("MainBody", &cars[0]->GetTransform());
    body->GetTransform().SetPosition(cars[0]->GetTransform().Position() + glm::vec3(0.0f, -60.0f, 0.0f));
    auto* rb = body->AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(true);
    auto* model = cars[0]->GetGameObject().AddComponent<CarModel>();
    model->mainBody = rb;
    cars[0]->carModel = model;
    triggers[0]->OnTriggerEnter(*wheelCollider);
    Run(40);
    EXPECT_EQ(rig->Target(), &triggers[0]->GetGameObject()) << "a body fallen through the road is no subject";
}

TEST_F(SlowmotionTriggerTest, ACarHitJustBeforeTheFinishLeavesTheFinishItsView) {
    triggers[0]->OnTriggerEnter(*wheelCollider);
    Run(1);
    // The wheel reaches the finish within the tenth of a second before the cut to the crash.
    rig->SetTraget(&wheel.wheel->GetGameObject(), PointOfView::Finish);
    Run(200);
    EXPECT_EQ(rig->CurrentView(), PointOfView::Finish) << "neither the crash nor its hand-back took over";
    EXPECT_EQ(rig->Target(), &wheel.wheel->GetGameObject());
}

}  // namespace
