// The wheel's force model and feedback: no drive before its first ground contact however
// fast it flies, then drive, the speed cap and the pull toward the nearest car; the speed
// read-out never shows more than the cap, keeps its size on screen in a close-up and goes when
// the level ends; one take-off shake per flight; smoke on contact.

#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "LaunchTestSupport.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Haptics.h"
#include "engine/render/TextLabel.h"
#include "game/core/GameC.h"
#include "game/gameplay/launch/LaunchLayers.h"

namespace {

using launchtest::LaunchTest;

// Runs the wheel through whole launches frame by frame, and through direct calls where a single
// rule is to be checked alone. A launch test needs its steps in order: BuildAll places the level,
// AddPower sets the ceiling, LaunchFull releases, and RunUntilGrounded waits for the contact. That
// contact is the turning point, because GroundTouched separates free flight from the driven,
// capped and steered run. The tests without a launch detach the wheel from the pouch themselves
// and set its state by hand.
class WheelRun : public LaunchTest {
protected:
    // Presses, holds until the last pull step lands on an odd second, and releases: a full pull.
    void LaunchFull() {
        Press();
        Run(3);
        // The pull fraction is 1 at 1.0 s, so the step in the next frame stores the whole ceiling
        // as launch power. The lift must follow with no further pull step, since the launch uses
        // the last one. Without an earlier AddPower the ceiling is unset and the launch has no
        // power.
        NextFrameAt(1.0);
        Run(1);
        Lift();
        Run(1);
    }
    // Frames until the first ground contact (at most `limit`).
    void RunUntilGrounded(int limit = 400) {
        for (int i = 0; i < limit && !wheel.wheel->GroundTouched(); ++i) Run(1);
        // A fatal assertion leaves only this helper. The calling test goes on, so after a failure
        // here its later expectations may fail as well.
        ASSERT_TRUE(wheel.wheel->GroundTouched()) << "the wheel never touched the road";
    }
    float Speed() const { return glm::length(wheel.wheel->Body()->Velocity()); }
    float X() const { return wheel.wheel->GetTransform().Position().x; }
};

TEST_F(WheelRun, NoDriveOrCapBeforeTheFirstGroundContactThenCappedDrive) {
    BuildAll();
    sling.slingshot->AddPower(1000.0f);  // ceiling 300, far above the speed cap of 50
    LaunchFull();
    ASSERT_FALSE(wheel.wheel->GroundTouched());
    Run(5);
    ASSERT_FALSE(wheel.wheel->GroundTouched()) << "still in the air";
    EXPECT_GT(Speed(), 290.0f) << "in flight nothing caps or drives the wheel";
    EXPECT_EQ(wheel.ui->speedText->Text(), "50 KM\\H") << "the read-out shows at most the cap";

    const int poolBefore = PoolManager::Instance()->IdleCount(wheel.smokeEffectAsset->GetGameObject());
    RunUntilGrounded();
    EXPECT_LT(PoolManager::Instance()->IdleCount(wheel.smokeEffectAsset->GetGameObject()), poolBefore)
        << "the contact puffed smoke";
    Run(3);
    // Capped in every step before the simulation, which then adds one step of drive and gravity.
    const float oneStep = (wheel.wheel->accelerationOnGround + 9.81f) * static_cast<float>(launchtest::Step);
    EXPECT_LE(Speed(), wheel.wheel->maxMoveSpeed + oneStep + 0.05f) << "capped from the first contact on";
    Run(60);
    EXPECT_NEAR(Speed(), wheel.wheel->maxMoveSpeed, 2.0f) << "driving at its top speed";
    EXPECT_GT(wheel.wheel->Body()->AngularVelocity().x, 10.0f) << "it rolls forward";
    EXPECT_NEAR(X(), 0.0f, 0.05f) << "no car: no steering";
    EXPECT_EQ(wheel.ui->speedText->Text(), "50 KM\\H");
}

// With a floor below the top speed the drive holds the speed of the launch: a strong pull rolls
// fast all the way, a weak one at the floor, and neither is driven up to the top speed.
struct HeldCase {
    float ceiling;
    float held;
};

class WheelHold : public WheelRun, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(WheelHold, TheDriveHoldsTheLaunchSpeedAtLeastItsFloor) {
    const HeldCase& c = GetParam();
    BuildAll();
    wheel.wheel->minDriveSpeed = 20.0f;
    sling.slingshot->startForcePower = c.ceiling;
    sling.slingshot->maxForcePower = c.ceiling;
    sling.slingshot->AddPower(0.0f);
    LaunchFull();
    RunUntilGrounded();
    Run(120);
    EXPECT_NEAR(wheel.wheel->Body()->Velocity().z, c.held, 1.5f);
    EXPECT_LT(Speed(), wheel.wheel->maxMoveSpeed - 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Launches, WheelHold, ::testing::Values(HeldCase{35.0f, 35.0f}, HeldCase{8.0f, 20.0f}));

TEST_F(WheelRun, AfterItsFirstContactTheWheelIsPulledTowardTheNearestCar) {
    // At 2.6 to the side the car is inside the window of 3 around a wheel rolling at x = 0, yet
    // far enough out for the pull to show.
    BuildAll({{2.6f, 0.0f, 95.0f}});
    sling.slingshot->AddPower(0.0f);  // ceiling 50: lands about 24 units out
    LaunchFull();
    RunUntilGrounded();
    EXPECT_NEAR(X(), 0.0f, 0.05f) << "no steering in flight";
    // Checked before the drift, so that a missing target is not mistaken for missing steering.
    ASSERT_EQ(controller->GetNearestCar(), cars[0]);
    Run(50);
    EXPECT_GT(X(), 0.4f) << "drawn toward the car's side of the road";
    const float drift = wheel.wheel->Body()->Velocity().x;
    EXPECT_GT(drift, 0.0f);
    EXPECT_LE(drift, wheel.wheel->velocityXMinMax.y + 1e-3f) << "the sideways speed is capped";
}

TEST_F(WheelRun, ClampVelocityCapsTheSpeedAndTheDriftAndKeepsOnlyTheRoll) {
    struct Case {
        glm::vec3 velocity;
        glm::vec3 expected;
    };
    // Cap 50, drift within (-2, 2), rise at most 10. (30, 20, 60) is 70 long: scaled by 5/7,
    // then x and the rise clamped; a fall is never capped but by the speed.
    const Case cases[] = {{{30.0f, 20.0f, 60.0f}, {2.0f, 10.0f, 300.0f / 7.0f}},
                          {{0.0f, 30.0f, 5.0f}, {0.0f, 10.0f, 5.0f}},
                          {{0.0f, -30.0f, 5.0f}, {0.0f, -30.0f, 5.0f}},
                          {{-5.0f, 0.0f, 10.0f}, {-2.0f, 0.0f, 10.0f}},
                          {{1.0f, -3.0f, 20.0f}, {1.0f, -3.0f, 20.0f}},
                          {{0.0f, 0.0f, 50.0f}, {0.0f, 0.0f, 50.0f}}};
    BuildAll();
    engine::Rigidbody* body = wheel.wheel->Body();
    wheel.wheel->GetTransform().SetParent(nullptr, true);
    body->SetIsKinematic(false);
    for (const Case& c : cases) {
        body->SetVelocity(c.velocity);
        body->SetAngularVelocity({4.0f, 1.0f, -2.0f});
        wheel.wheel->ClampVelocity();
        const glm::vec3 v = body->Velocity();
        EXPECT_NEAR(glm::distance(v, c.expected), 0.0f, 1e-3f) << c.velocity.x << " " << c.velocity.y << " " << c.velocity.z;
        EXPECT_EQ(body->AngularVelocity(), glm::vec3(4.0f, 0.0f, 0.0f));
    }
}

struct PullCase {
    double releaseAt;  // an odd second is the top of the pull, an even one its bottom
    float landsFrom, landsTo;
};

void PrintTo(const PullCase& c, std::ostream* os) { *os << "released at " << c.releaseAt << " s"; }

class WheelFlight : public WheelRun, public ::testing::WithParamInterface<PullCase> {};

TEST_P(WheelFlight, LandsWhereThePullSendsItThenDrivesItselfDownTheRoad) {
    BuildAll();
    sling.slingshot->AddPower(0.0f);
    Press();
    Run(3);
    NextFrameAt(GetParam().releaseAt);
    Run(1);
    Lift();
    Run(1);
    RunUntilGrounded();
    const float landed = wheel.wheel->GetTransform().Position().z;
    EXPECT_GE(landed, GetParam().landsFrom);
    EXPECT_LE(landed, GetParam().landsTo);
    Run(90);
    EXPECT_GT(wheel.wheel->GetTransform().Position().z, landed + 30.0f) << "then it drives itself down the road";
}

// With no upgrade (ceiling 50) a full pull lands some twenty units out at full speed, just
// short of where the levels put their first car; a pull at its bottom drops the wheel in
// front of the slingshot, and it still rolls.
INSTANTIATE_TEST_SUITE_P(PullStrengths, WheelFlight,
                         ::testing::Values(PullCase{1.0, 18.0f, 32.0f}, PullCase{2.0, -0.5f, 2.0f}));

TEST(WheelReadout, ShowsTheSpeedRoundedToAWholeNumber) {
    EXPECT_EQ(WheelUI::SpeedText(0.0f), "0 KM\\H");
    EXPECT_EQ(WheelUI::SpeedText(42.4f), "42 KM\\H");
    // A half goes up: 42.5 gives 43, where rounding to the even number would give 42.
    EXPECT_EQ(WheelUI::SpeedText(42.5f), "43 KM\\H");
    EXPECT_EQ(WheelUI::SpeedText(50.0f), "50 KM\\H");
}

TEST_F(WheelRun, TheReadOutKeepsItsSizeOnScreenInACloseUpAndGoesWhenTheLevelEnds) {
    GameC* game = engine::GameObject::Create("Game")->AddComponent<GameC>();
    BuildAll();
    LaunchFull();
    Run(70);  // faded in
    engine::TextLabel& label = *wheel.ui->speedText;
    ASSERT_TRUE(label.Enabled());
    rig->SetTraget(nullptr, PointOfView::Follow);  // the camera stays where the test puts it
    engine::Transform& display = wheel.ui->GetTransform();
    engine::Transform& camera = rig->GetTransform();
    const float full = wheel.ui->fullSizeDistance;
    float farScale = 0.0f;
    for (float distance : {2.0f * full, full, 0.25f * full}) {
        SCOPED_TRACE(distance);
        camera.SetPosition(display.Position() - glm::vec3(0.0f, 0.0f, distance));
        Run(1);
        // The label's height on screen goes as its scale over its distance.
        const float onScreen = display.LocalScale().y / glm::distance(display.Position(), camera.Position());
        if (distance == 2.0f * full) farScale = display.LocalScale().y;
        else EXPECT_NEAR(onScreen, farScale / full, 0.05f * farScale / full) << "no bigger than at the full-size distance";
    }
    EXPECT_LT(display.LocalScale().y, 0.5f * farScale) << "shrunk in the close-up";

    game->OnLevelEnd.Raise(true);
    Run(1);
    EXPECT_FALSE(label.Enabled()) << "the end screen shows alone";
}

TEST_F(WheelRun, ATakeOffShakesOncePerFlight) {
    BuildAll();
    Wheel& w = *wheel.wheel;
    w.GetTransform().SetParent(nullptr, true);
    w.GetTransform().SetPosition({0.0f, 8.0f, 0.0f});  // well above the road: airborne
    engine::Collision leftRoad;
    leftRoad.collider = level->GetTransform().Find("Road")->GetGameObject().GetComponent<engine::Collider>();
    ASSERT_EQ(engine::Haptics::PlayedCount(engine::HapticPulse::Light), 0);

    wheel.shake->OnCollisionExit(leftRoad);
    Run(3);
    EXPECT_EQ(engine::Haptics::PlayedCount(engine::HapticPulse::Light), 0) << "a tenth of a second first";
    Run(5);
    EXPECT_EQ(engine::Haptics::PlayedCount(engine::HapticPulse::Light), 1);
    EXPECT_TRUE(wheel.shake->HasShake());

    wheel.shake->OnCollisionExit(leftRoad);
    Run(10);
    EXPECT_EQ(engine::Haptics::PlayedCount(engine::HapticPulse::Light), 1) << "no second shake without a landing";

    wheel.shake->OnCollisionEnter(leftRoad);
    EXPECT_TRUE(w.GroundTouched()) << "a ground contact switches the drive on";
    EXPECT_FALSE(wheel.shake->HasShake());
    w.SetCanJump(false);
    wheel.shake->OnCollisionExit(leftRoad);
    Run(10);
    EXPECT_EQ(engine::Haptics::PlayedCount(engine::HapticPulse::Light), 1) << "inside a jump trigger: no shake";
    w.SetCanJump(true);
    wheel.shake->OnCollisionExit(leftRoad);
    Run(10);
    EXPECT_EQ(engine::Haptics::PlayedCount(engine::HapticPulse::Light), 2);
}

// The smoke template is made from the wheel it puffs under: a later level whose wheel is wider
// (or puffs another colour) gets smoke of its own; a wheel like an earlier one shares its
// template, and so its pool.
TEST_F(WheelRun, ALaterLevelsWheelGetsSmokeOfItsOwnWidth) {
    WheelSetup narrow;
    narrow.width = 0.7f;
    WheelSetup wide = narrow;
    wide.width = 1.4f;
    WheelSetup tinted = narrow;
    tinted.smokeColor = {1.0f, 0.2f, 0.2f, 0.5f};

    ParticlePoolObject* first = WheelSmokeAsset(narrow);
    ParticlePoolObject* later = WheelSmokeAsset(wide);
    ASSERT_NE(first, later);
    EXPECT_FLOAT_EQ(first->ParticleSystem()->ShapeRadius(), 0.7f * 0.6f);
    EXPECT_FLOAT_EQ(later->ParticleSystem()->ShapeRadius(), 1.4f * 0.6f);
    EXPECT_EQ(WheelSmokeAsset(narrow), first);
    EXPECT_EQ(WheelSmokeAsset(wide), later);
    ParticlePoolObject* red = WheelSmokeAsset(tinted);
    EXPECT_NE(red, first);
    EXPECT_EQ(red->ParticleSystem()->StartColor(), tinted.smokeColor);
}

}  // namespace
