// The slingshot's pull: the power follows a squared two-second triangle wave of the game
// clock under a ceiling that the Power upgrade sets, the release launches with the power of
// the last pull step, and the hook drops for a bigger wheel.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "LaunchTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/SLS.h"
#include "game/core/UpgradeType.h"
#include "game/gameplay/launch/Slingshot.h"

namespace {

using launchtest::LaunchTest;

struct PullCase {
    double time;
    float fraction;
};

TEST(SlingshotPull, FollowsASquaredTwoSecondTriangleWaveOfTheClock) {
    // Odd seconds are the top of the pull, even seconds its bottom; in between the square.
    const PullCase cases[] = {{0.0, 0.0f},  {0.5, 0.25f}, {1.0, 1.0f},   {1.5, 0.25f},
                              {2.0, 0.0f},  {3.0, 1.0f},  {2.75, 0.5625f}, {101.0, 1.0f}};
    for (const PullCase& c : cases) EXPECT_FLOAT_EQ(Slingshot::PullFraction(c.time), c.fraction) << "at " << c.time << " s";
}

TEST(SlingshotPull, AddPowerSetsTheCeilingBetweenStartAndMaximum) {
    struct Case {
        float power;
        float ceiling;
    };
    // startForcePower 50, maxForcePower 300.
    const Case cases[] = {{0.0f, 50.0f}, {-10.0f, 50.0f}, {100.0f, 150.0f}, {250.0f, 300.0f}, {1000.0f, 300.0f}};
    for (const Case& c : cases) {
        Slingshot slingshot;
        slingshot.AddPower(c.power);
        EXPECT_FLOAT_EQ(slingshot.CurrentMaxForcePower(), c.ceiling) << "AddPower(" << c.power << ")";
    }
    Slingshot twice;
    twice.AddPower(100.0f);
    twice.AddPower(20.0f);
    EXPECT_FLOAT_EQ(twice.CurrentMaxForcePower(), 70.0f) << "each call replaces the ceiling";
}

class SlingshotLaunch : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        BuildAll();
        slingshot = sling.slingshot;
        body = wheel.wheel->Body();
    }
    // Velocity along the fire direction right after the launch frame.
    float LaunchSpeed() const { return glm::dot(body->Velocity(), slingshot->FirePoint()->GetTransform().Forward()); }

    Slingshot* slingshot = nullptr;
    engine::Rigidbody* body = nullptr;
};

struct ReleaseCase {
    double lastStepAt;  // game time of the last pull step before the release
    float share;        // of the ceiling
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << "last pull step at " << c.lastStepAt << " s"; }

class SlingshotRelease : public SlingshotLaunch, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(SlingshotRelease, LaunchesWithThePowerOfTheLastPullStepThatTheBarShowed) {
    ASSERT_TRUE(body->IsKinematic()) << "the wheel rests kinematic in the pouch";
    slingshot->AddPower(100.0f);  // ceiling 150
    Press();
    for (int i = 0; i < 8; ++i) {
        Run(1);
        // The bar always shows the power as a share of the absolute ceiling.
        EXPECT_FLOAT_EQ(bar->barImage->FillAmount() * slingshot->MaxForcePower(), slingshot->LaunchPower());
    }
    NextFrameAt(GetParam().lastStepAt);
    Run(1);
    Lift();
    Run(1);
    EXPECT_FLOAT_EQ(slingshot->LaunchPower(), 150.0f * GetParam().share);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_NEAR(LaunchSpeed(), 150.0f * GetParam().share, 0.5f) << "a velocity change along the fire direction";
    EXPECT_EQ(wheel.wheel->GetTransform().Parent(), nullptr) << "the launched wheel leaves the pouch";
}

INSTANTIATE_TEST_SUITE_P(PullMoments, SlingshotRelease,
                         ::testing::Values(ReleaseCase{1.0, 1.0f}, ReleaseCase{4.5, 0.25f}, ReleaseCase{6.0, 0.0f}));

TEST_F(SlingshotLaunch, APressAndReleaseInOneFrameLaunchWithThatFramesClock) {
    slingshot->AddPower(0.0f);
    Run(3);
    rt.GetTime().time = 3.0;  // the clock of "this frame" at an odd second
    slingshot->BeginAim();
    slingshot->LaunchWheel(*wheel.wheel);
    slingshot->Release();
    EXPECT_FLOAT_EQ(slingshot->LaunchPower(), 50.0f) << "the pull's first step ran inside BeginAim";
    EXPECT_NEAR(LaunchSpeed(), 50.0f, 1e-3f);
}

TEST_F(SlingshotLaunch, WithNoCeilingSetTheLaunchHasNoPower) {
    Press();
    NextFrameAt(1.0);
    Run(1);
    Lift();
    Run(1);
    EXPECT_FLOAT_EQ(slingshot->LaunchPower(), 0.0f);
    EXPECT_FALSE(body->IsKinematic()) << "the wheel is still let go";
}

TEST_F(SlingshotLaunch, TheHookDropsWithTheSizeLevelAndFollowsAPurchase) {
    engine::Transform& hook = slingshot->hook->GetTransform();
    const glm::vec3 rest = hook.LocalPosition();
    UpgradeData& size = SLS::Data()->Game.Upgrades[UpgradeType::Size];
    size.Level.SetValue(20);
    EXPECT_NEAR(glm::distance(hook.LocalPosition(), rest + glm::vec3(0.0f, -0.5f, 0.0f)), 0.0f, 1e-5f) << "level 20: half a unit";
    size.Level.SetValue(4);
    EXPECT_NEAR(glm::distance(hook.LocalPosition(), rest + glm::vec3(0.0f, -0.1f, 0.0f)), 0.0f, 1e-5f);
    size.Level.SetValue(0);
    EXPECT_NEAR(glm::distance(hook.LocalPosition(), rest), 0.0f, 1e-6f);

    // The release flies the hook to one unit above its first-frame place.
    slingshot->AddPower(0.0f);
    Press();
    Run(2);
    Lift();
    Run(40);
    EXPECT_NEAR(glm::distance(hook.LocalPosition(), rest + glm::vec3(0.0f, 1.0f, 0.0f)), 0.0f, 1e-4f);
    size.Level.SetValue(3);
    level->SetActive(false);
    size.Level.SetValue(8);  // a disabled slingshot no longer listens
    level->SetActive(true);
    EXPECT_NEAR(glm::distance(hook.LocalPosition(), rest + glm::vec3(0.0f, -0.075f, 0.0f)), 0.0f, 1e-5f);
}

}  // namespace
