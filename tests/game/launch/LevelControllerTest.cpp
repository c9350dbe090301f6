// The level's phases as the player lives them: the start view with the cars held, the first
// touch switching to the aim view (power bar in, upgrade menu out), the release sending the
// camera after the wheel and the cars off, the level end freezing the wheel; and which car
// the wheel steers for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "LaunchTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameC.h"
#include "game/core/PlayerStats.h"

namespace {

using launchtest::LaunchTest;

bool Shown(const Norvex::UI::BaseUIBehaviour& panel) { return panel.content && panel.content->ActiveSelf(); }
float Alpha(const Norvex::UI::BaseCanvasGroupUI& panel) { return panel.canvasGroup->Alpha(); }

class LevelPhases : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        // A game controller that only raises events (its own start-up would load levels).
        engine::GameObject* gameObject = engine::GameObject::Create("GameC");
        game = gameObject->AddComponent<GameC>();
        game->SetEnabled(false);
        PlayerStats::CrashedCars = 4;
        PlayerStats::CollectedCoins = 90;
        PlayerStats::BonusMultiplier = 1.4f;
        BuildAll({{0.0f, 0.0f, 40.0f}, {2.0f, 0.0f, 70.0f}});
        sling.slingshot->AddPower(0.0f);
        sling.slingshot->OnBeginAim.Subscribe([this] { ++aims; });
    }
    float CarSpeed(int i) const { return cars[static_cast<std::size_t>(i)]->GetComponent<CarMovememt>()->MoveSpeed(); }

    GameC* game = nullptr;
    int aims = 0;
};

TEST_F(LevelPhases, StartViewUntilTheFirstTouchThenAimThenFollowOnRelease) {
    // First frame: counters reset, start view, no bar, cars held.
    EXPECT_EQ(PlayerStats::CrashedCars, 0);
    EXPECT_EQ(PlayerStats::CollectedCoins, 0);
    EXPECT_EQ(PlayerStats::BonusMultiplier, 0.0f);
    EXPECT_EQ(rig->CurrentView(), PointOfView::Start);
    EXPECT_EQ(rig->Target(), &wheel.wheel->GetGameObject());
    EXPECT_FALSE(Shown(*bar));
    EXPECT_EQ(Alpha(*bar), 0.0f) << "hidden at once, not faded";
    EXPECT_EQ(CarSpeed(0), 0.0f);
    EXPECT_EQ(CarSpeed(1), 0.0f);
    ASSERT_TRUE(Shown(*upgrades));

    Press();
    Run(1);
    EXPECT_EQ(rig->CurrentView(), PointOfView::Aim);
    EXPECT_EQ(aims, 1) << "the same press begins the aim";
    EXPECT_TRUE(Shown(*bar));
    Run(30);
    EXPECT_FLOAT_EQ(Alpha(*bar), 1.0f) << "the bar has faded in";
    EXPECT_FALSE(Shown(*upgrades)) << "the upgrade menu has faded out";
    EXPECT_EQ(CarSpeed(0), 0.0f) << "the cars wait for the release";

    Lift();
    Run(1);
    EXPECT_EQ(rig->CurrentView(), PointOfView::Follow);
    EXPECT_EQ(rig->Target(), &wheel.wheel->GetGameObject());
    EXPECT_GT(CarSpeed(0), 0.0f);
    EXPECT_GT(CarSpeed(1), 0.0f);
    Run(30);
    EXPECT_FALSE(Shown(*bar)) << "the bar has faded out";

    // A second press changes nothing: no new aim, the view stays on the wheel.
    const glm::vec3 velocity = wheel.wheel->Body()->Velocity();
    Press();
    Run(1);
    EXPECT_EQ(aims, 1);
    EXPECT_EQ(rig->CurrentView(), PointOfView::Follow);
    EXPECT_FALSE(Shown(*bar));
    Lift();
    Run(1);
    EXPECT_LT(glm::distance(wheel.wheel->Body()->Velocity(), velocity), 2.0f) << "no second launch";
}

TEST_F(LevelPhases, APressOverTheUiBeginsNoAim) {
    // The upgrade menu's buttons take the press (two elements under the finger).
    Press({360.0f, 150.0f});
    Run(2);
    Lift({360.0f, 150.0f});
    Run(2);
    EXPECT_EQ(aims, 0);
    EXPECT_TRUE(wheel.wheel->Body()->IsKinematic()) << "the wheel is still in the pouch";
}

TEST_F(LevelPhases, TheLevelEndFreezesTheWheelWhateverItsOutcome) {
    for (bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "lost");
        engine::Rigidbody* body = wheel.wheel->Body();
        body->SetIsKinematic(false);
        body->SetVelocity({0.0f, 0.0f, 20.0f});
        game->OnLevelEnd.Raise(won);
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
    }
}

// ---- which car the wheel steers for ----

struct Target {
    glm::vec3 offset;  // from the wheel
    bool broken = false;
    bool inactive = false;
};

struct NearestCase {
    std::string name;
    std::vector<Target> cars;
    int expected;  // index into cars, -1 for none
};

void PrintTo(const NearestCase& c, std::ostream* os) { *os << c.name; }

class NearestCar : public LaunchTest, public ::testing::WithParamInterface<NearestCase> {};

TEST_P(NearestCar, IsTheNearestUnbrokenActiveCarAheadWithinTheWindow) {
    // The wheel off the centre line, so the window is measured from it, not from x = 0.
    const glm::vec3 wheelAt{0.5f, 1.0f, 10.0f};
    std::vector<glm::vec3> positions;
    for (const Target& t : GetParam().cars) positions.push_back(wheelAt + t.offset);
    BuildAll(positions);
    wheel.wheel->GetTransform().SetParent(nullptr, true);
    wheel.wheel->GetTransform().SetPosition(wheelAt);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (GetParam().cars[i].broken) cars[i]->SetBroken();
        if (GetParam().cars[i].inactive) cars[i]->GetGameObject().SetActive(false);
    }
    Car* expected = GetParam().expected < 0 ? nullptr : cars[static_cast<std::size_t>(GetParam().expected)];
    EXPECT_EQ(controller->GetNearestCar(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, NearestCar,
    ::testing::Values(NearestCase{"three to the side is inside", {{{3.0f, 0.0f, 20.0f}}}, 0},
                      NearestCase{"three and a hundredth to the side is outside", {{{3.01f, 0.0f, 20.0f}}}, -1},
                      NearestCase{"the left side counts the same", {{{-3.0f, 0.0f, 20.0f}}}, 0},
                      NearestCase{"level with the wheel is not ahead", {{{0.0f, 0.0f, 0.0f}}}, -1},
                      NearestCase{"behind is never a target", {{{0.0f, 0.0f, -5.0f}}}, -1},
                      NearestCase{"a hundred away is too far", {{{0.0f, 0.0f, 100.0f}}}, -1},
                      NearestCase{"just under a hundred counts", {{{0.0f, 0.0f, 99.9f}}}, 0},
                      NearestCase{"the nearest of several", {{{0.0f, 0.0f, 30.0f}}, {{1.0f, 0.0f, 12.0f}}, {{-1.0f, 0.0f, 50.0f}}}, 1},
                      NearestCase{"a broken car is skipped even when closest", {{{0.0f, 0.0f, 8.0f}, true}, {{0.0f, 0.0f, 20.0f}}}, 1},
                      NearestCase{"an inactive car is skipped", {{{0.0f, 0.0f, 8.0f}, false, true}, {{0.0f, 0.0f, 20.0f}}}, 1},
                      NearestCase{"a tie goes to the car listed first", {{{2.0f, 0.0f, 20.0f}}, {{-2.0f, 0.0f, 20.0f}}}, 0},
                      NearestCase{"only broken cars: none", {{{0.0f, 0.0f, 8.0f}, true}}, -1}));

}  // namespace
