// The slingshot's pull: the power follows a squared two-second triangle wave of the game
// clock under a ceiling that the Power upgrade sets, the release launches with the power of
// the last pull step, and the hook drops for a bigger wheel.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "LaunchTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/SLS.h"
#include "game/core/UpgradeType.h"
#include "game/gameplay/launch/Slingshot.h"
#include "game/gameplay/launch/SlingshotShowPerfect.h"
#include "game/gameplay/launch/SlingshotTrajectoryVisualizer.h"
#include "game/gameplay/launch/TrajectoryPointOutline.h"

namespace {

using launchtest::LaunchTest;

// One moment of the game clock, in seconds, with the share of the ceiling the pull should have
// reached then.
struct PullCase {
    double time;
    float fraction;
};

TEST(SlingshotPull, FollowsASquaredTwoSecondTriangleWaveOfTheClock) {
    // Odd seconds are the top of the pull, even seconds its bottom; in between the square.
    const PullCase cases[] = {{0.0, 0.0f},  {0.5, 0.25f}, {1.0, 1.0f},   {1.5, 0.25f},
                              {2.0, 0.0f},  {3.0, 1.0f},  {2.75, 0.5625f}, {101.0, 1.0f}};
    // At 2.75 s the wave has climbed 0.75 of the way from its bottom at 2 s to its top at 3 s, and
    // 0.75 squared is 0.5625. The case at 101 s shows that the wave simply repeats, however long
    // the game has run.
    for (const PullCase& c : cases) EXPECT_FLOAT_EQ(Slingshot::PullFraction(c.time), c.fraction) << "at " << c.time << " s";
}

// The ceiling is the start power plus the added power, held between 50 and 300. Adding -10 would
// give 40 and is raised to 50, adding 250 lands exactly on 300, and adding 1000 is cut back to it.
TEST(SlingshotPull, AddPowerSetsTheCeilingBetweenStartAndMaximum) {
    struct Case {
        float power;
        float ceiling;
    };
    // startForcePower 50, maxForcePower 300.
    const Case cases[] = {{0.0f, 50.0f}, {-10.0f, 50.0f}, {100.0f, 150.0f}, {250.0f, 300.0f}, {1000.0f, 300.0f}};
    for (const Case& c : cases) {
        // A new slingshot for each case, so that no ceiling set by an earlier case carries over.
        Slingshot slingshot;
        slingshot.AddPower(c.power);
        EXPECT_FLOAT_EQ(slingshot.CurrentMaxForcePower(), c.ceiling) << "AddPower(" << c.power << ")";
    }
    Slingshot twice;
    twice.AddPower(100.0f);
    // The second call counts from the start power again: 50 + 20 = 70, where piling up would give
    // 170.
    twice.AddPower(20.0f);
    EXPECT_FLOAT_EQ(twice.CurrentMaxForcePower(), 70.0f) << "each call replaces the ceiling";
}

// A complete level without cars, one frame old. No ceiling is set here, so a test that wants
// launch power has to call AddPower itself, and WithNoCeilingSetTheLaunchHasNoPower relies on
// that.
class SlingshotLaunch : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        // Has to run before the pointers below are taken, because sling and wheel are filled in
        // only while the level is built.
        BuildAll();
        slingshot = sling.slingshot;
        body = wheel.wheel->Body();
    }
    // Velocity along the fire direction right after the launch frame.
    float LaunchSpeed() const { return glm::dot(body->Velocity(), slingshot->FirePoint()->GetTransform().Forward()); }

    Slingshot* slingshot = nullptr;
    engine::Rigidbody* body = nullptr;
};

enum class Word { None, Perfect, Normal };

struct ReleaseCase {
    double lastStepAt;  // game time of the last pull step before the release
    float share;        // of the ceiling
    Word word;          // the praise the release earns
};

// GoogleTest finds this by argument type, so it must stay in the namespace of ReleaseCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << "last pull step at " << c.lastStepAt << " s"; }

class SlingshotRelease : public SlingshotLaunch, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(SlingshotRelease, LaunchesWithThePowerOfTheLastPullStepThatTheBarShowed) {
    ASSERT_TRUE(body->IsKinematic()) << "the wheel rests kinematic in the pouch";
    // With 150 out of an absolute 300 the bar can fill only to half, which tells the two ceilings
    // apart in the check below.
    slingshot->AddPower(100.0f);  // ceiling 150
    Press();
    for (int i = 0; i < 8; ++i) {
        Run(1);
        // The bar always shows the power as a share of the absolute ceiling.
        EXPECT_FLOAT_EQ(bar->barImage->FillAmount() * slingshot->MaxForcePower(), slingshot->LaunchPower());
    }
    // Moves the clock to one step before the wanted moment, and the next frame then adds that
    // step. The chosen times are whole multiples of 1/64 s, so they are hit exactly.
    NextFrameAt(GetParam().lastStepAt);
    Run(1);
    Lift();
    Run(1);
    // The release is handled a frame after the last pull step and must not pull again. For the
    // case at 1.0 s, another step at 1 + 1/64 s would give 150 * (63/64)^2, about 145.3 instead of
    // 150.
    EXPECT_FLOAT_EQ(slingshot->LaunchPower(), 150.0f * GetParam().share);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_NEAR(LaunchSpeed(), 150.0f * GetParam().share, 0.5f) << "a velocity change along the fire direction";
    EXPECT_EQ(wheel.wheel->GetTransform().Parent(), nullptr) << "the launched wheel leaves the pouch";

    const std::string& shown = praise->perfectText->GetText();
    // Asks only whether the word is in the list, so the test holds whichever of the list's words
    // is shown.
    const auto has = [&](const std::vector<std::string>& words) { return std::find(words.begin(), words.end(), shown) != words.end(); };
    // The word is earned against the current ceiling, not the absolute one: 0.5625 * 150 is
    // 84.375, which is 56% of 150 and so good, but would be only 28% of 300.
    switch (GetParam().word) {
        case Word::None: EXPECT_EQ(shown, "") << "a weak release earns no word"; break;
        case Word::Perfect: EXPECT_TRUE(has(praise->perfectTextContent)) << "shown: '" << shown << "'"; break;
        case Word::Normal: EXPECT_TRUE(has(praise->normalTextContent)) << "shown: '" << shown << "'"; break;
    }
}

// At 1.25 s the pull stands at p = 0.75, so s = 0.5625: above half the ceiling, a good release.
INSTANTIATE_TEST_SUITE_P(PullMoments, SlingshotRelease,
                         ::testing::Values(ReleaseCase{1.0, 1.0f, Word::Perfect}, ReleaseCase{1.25, 0.5625f, Word::Normal},
                                           ReleaseCase{4.5, 0.25f, Word::None}, ReleaseCase{6.0, 0.0f, Word::None}));

// Both limits are strict: exactly 90% is still only good and exactly 50% earns nothing. A zero
// ceiling must give no rating as well.
TEST(SlingshotRating, PerfectAboveNinetyPercentGoodAboveHalfOfTheCeiling) {
    struct Case {
        float launchPower, ceiling;
        ReleaseRating rating;
    };
    const Case cases[] = {{95.0f, 100.0f, ReleaseRating::Perfect}, {90.0f, 100.0f, ReleaseRating::Good},
                          {50.01f, 100.0f, ReleaseRating::Good},   {50.0f, 100.0f, ReleaseRating::None},
                          {0.0f, 0.0f, ReleaseRating::None},       {250.0f, 250.0f, ReleaseRating::Perfect}};
    const SlingshotShowPerfect rating;
    for (const Case& c : cases)
        EXPECT_EQ(rating.Rate(c.launchPower, c.ceiling), c.rating) << c.launchPower << " of " << c.ceiling;
}

TEST_F(SlingshotLaunch, TheBarsMarkerStandsAtTheCeilingsShareOfTheBar) {
    engine::RectTransform* tip = bar->maxPowerTipRectTransfrom.Get();
    ASSERT_NE(tip, nullptr);
    // With a zero width every expected position would be zero, and the cases could not tell the
    // shares apart.
    ASSERT_GT(bar->maxBarWidth, 0.0f);
    const float cases[][2] = {{300.0f, 1.0f}, {0.0f, 0.0f}, {150.0f, 0.5f}, {400.0f, 1.0f}};
    for (const auto& c : cases) {
        // The share is cut off at one, so a ceiling of 400 on a bar for 300 leaves the marker at
        // the end of the bar.
        bar->SetMaxPower(c[0], 300.0f);
        EXPECT_FLOAT_EQ(tip->AnchoredPosition().y, bar->maxBarWidth * c[1]) << "ceiling " << c[0];
    }
}

TEST_F(SlingshotLaunch, TheLineOfPointsShowsFromTheAimToTheReleaseAlongTheFireDirection) {
    SlingshotTrajectoryVisualizer& line = *sling.trajectory;
    const auto& points = line.VisualizationPoints();
    ASSERT_EQ(points.size(), static_cast<std::size_t>(line.trajectoryPointsCount));
    const int n = line.trajectoryPointsCount;
    // The outline thins evenly along the line, point i having the width times (1 - i/n). With ten
    // points the last would keep a tenth of it.
    EXPECT_FLOAT_EQ(points.front()->GetComponent<TrajectoryPointOutline>()->Width(), line.outlineWidth);
    EXPECT_FLOAT_EQ(points.back()->GetComponent<TrajectoryPointOutline>()->Width(),
                    line.outlineWidth * (1.0f - static_cast<float>(n - 1) / static_cast<float>(n)));
    engine::GameObject* holder = line.trajectoryPointsHolder.Get();
    EXPECT_FALSE(holder->ActiveInHierarchy()) << "hidden until the aim";

    slingshot->AddPower(0.0f);
    Press();
    Run(2);
    EXPECT_TRUE(holder->ActiveInHierarchy());
    // Every point lies on the tilted fire line, between its own place and its successor's;
    // where that line has gone under the road the point lies on the road right above it.
    const engine::Transform& fire = slingshot->FirePoint()->GetTransform();
    const glm::quat tilt = glm::angleAxis(glm::radians(SlingshotTrajectoryVisualizer::TiltDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
    // The tilt turns the position about the world origin as well as turning the direction, so the
    // line need not pass through the fire point itself.
    const glm::vec3 origin = tilt * fire.Position();
    const glm::vec3 direction = tilt * fire.Forward();
    const float floor = line.GetTransform().Position().y + line.minHeightAboveBase;
    const float spacing = line.pointDistance * line.drawDistance;
    int onTheRoad = 0;
    for (int i = 0; i < n; ++i) {
        const engine::GameObject& point = *points[static_cast<std::size_t>(i)];
        ASSERT_TRUE(point.ActiveInHierarchy()) << "point " << i << " is drawn";
        const glm::vec3 p = point.GetTransform().Position();
        // The distance along the line is recovered from z because lifting a point onto the road
        // changes only its y.
        const float t = (p.z - origin.z) / direction.z;
        glm::vec3 expected = origin + direction * t;
        if (expected.y < floor) {
            expected.y = floor;
            ++onTheRoad;
        }
        EXPECT_NEAR(glm::distance(p, expected), 0.0f, 1e-3f) << "point " << i;
        // Point i may lie anywhere from i to i + 1 spacings along the line, so point 3 lies
        // between 3 and 4 spacings. The small slack absorbs rounding.
        EXPECT_GE(t, spacing * static_cast<float>(i) - 1e-3f) << "point " << i;
        EXPECT_LE(t, spacing * static_cast<float>(i + 1) + 1e-3f) << "point " << i;
    }
    // Together these two checks make sure that the loop met both kinds of point, lifted and
    // unlifted.
    EXPECT_GT(onTheRoad, 0) << "the line meets the road and runs on along it";
    EXPECT_LT(onTheRoad, n) << "and starts above it, at the wheel";
    Lift();
    Run(1);
    EXPECT_FALSE(holder->ActiveInHierarchy()) << "hidden from the release on";
}

TEST_F(SlingshotLaunch, APressAndReleaseInOneFrameLaunchWithThatFramesClock) {
    slingshot->AddPower(0.0f);
    Run(3);
    // No frame runs after this, so all three calls below see the same clock. At 3 s the pull is at
    // its top and gives the whole ceiling of 50.
    rt.GetTime().time = 3.0;  // the clock of "this frame" at an odd second
    slingshot->BeginAim();
    slingshot->LaunchWheel(*wheel.wheel);
    slingshot->Release();
    EXPECT_FLOAT_EQ(slingshot->LaunchPower(), 50.0f) << "the pull's first step ran inside BeginAim";
    EXPECT_NEAR(LaunchSpeed(), 50.0f, 1e-3f);
}

TEST_F(SlingshotLaunch, WithNoCeilingSetTheLaunchHasNoPower) {
    Press();
    // The top of the pull, where any ceiling that was set would give its full power, so the zero
    // can come only from the missing ceiling.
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
    // Setting the level moves the hook at once, with no frame run in between. The drop is 0.025
    // per level, measured from the rest place and not from the last one, so going from 20 to 4
    // raises the hook again.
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
    // The hook now stands one unit up, yet the new level places it from rest again, at 3 * 0.025 =
    // 0.075 below.
    size.Level.SetValue(3);
    level->SetActive(false);
    size.Level.SetValue(8);  // a disabled slingshot no longer listens
    level->SetActive(true);
    // Still the drop for level 3. Had the change to 8 been heard, or read again on waking, it
    // would be 0.2.
    EXPECT_NEAR(glm::distance(hook.LocalPosition(), rest + glm::vec3(0.0f, -0.075f, 0.0f)), 0.0f, 1e-5f);
}

}  // namespace
