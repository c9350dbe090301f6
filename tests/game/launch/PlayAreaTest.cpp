// A level always ends: a launched wheel that leaves the road's playing area, or makes too
// little way along the road before the finish decides, loses the level through the game
// controller, as the lose screen, analytics and the restart expect.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/InputPump.h"
#include "engine/render/Screen.h"
#include "game/content/SceneList.h"
#include "game/core/LevelController.h"
#include "game/core/SLS.h"
#include "game/core/SaveLoadData.h"
#include "game/gameplay/finish/Finish.h"
#include "game/gameplay/launch/LaunchLayers.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/gameplay/launch/WheelPlayArea.h"
#include "game/ui/LoseUI.h"
#include "game/ui/MenuUI.h"

namespace {

namespace fs = std::filesystem;

// A bare wheel body with its play area over a road 8 wide from z = -10 to 100.
class PlayArea : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        game = engine::GameObject::Create("Game")->AddComponent<GameC>();
        game->OnLevelEnd.Subscribe([this](bool win) { ends.push_back(win); });
        lostBy = WheelPlayArea::OnAnyLevelLost.Subscribe([this](PlayAreaLoss loss) { losses.push_back(loss); });
        engine::GameObject* object = engine::GameObject::Create("Wheel");
        object->SetLayer(LaunchLayers::Wheel);
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.9f);
        body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        object->AddComponent<Wheel>();
        area = object->AddComponent<WheelPlayArea>();
        area->areaX = {-5.0f, 5.0f};
        area->areaZ = {-10.0f, 100.0f};
        object->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    }
    void TearDown() override {
        WheelPlayArea::OnAnyLevelLost.Unsubscribe(lostBy);
        GameTest::TearDown();
    }

    GameC* game = nullptr;
    engine::Rigidbody* body = nullptr;
    WheelPlayArea* area = nullptr;
    std::vector<bool> ends;
    std::vector<PlayAreaLoss> losses;

private:
    engine::SubscriptionId lostBy = 0;
};

struct AreaCase {
    const char* what;
    glm::vec3 at;
    glm::vec3 velocity;
    bool launched;
    bool segmentReached;
    std::optional<PlayAreaLoss> loss;
};

class PlayAreaCases : public PlayArea, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(PlayAreaCases, ALaunchedWheelOutOfPlayOrStandingStillLosesTheLevelOnce) {
    const AreaCase& c = GetParam();
    body->SetIsKinematic(!c.launched);
    Frames(2);
    if (c.segmentReached) Finish::OnAnySegmentReached.Raise(1.4f);
    // Long enough for either rule, with the wheel moved along as the case says.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        body->GetTransform().SetPosition(c.at + (c.launched ? c.velocity : glm::vec3(0.0f)) * (static_cast<float>(frame) / 60.0f));
        if (c.launched) body->SetVelocity(c.velocity);
        Frames(1);
    }
    if (c.loss) {
        EXPECT_EQ(ends, std::vector<bool>{false}) << "lost, exactly once";
        ASSERT_EQ(losses.size(), 1u);
        EXPECT_EQ(losses[0], *c.loss);
    } else {
        EXPECT_TRUE(ends.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlayAreaCases,
    ::testing::Values(AreaCase{"rolling on the road", {2.0f, 1.0f, 10.0f}, {0.0f, 0.0f, 15.0f}, true, false, std::nullopt},
                      AreaCase{"rolling slowly but making its way", {0.0f, 1.0f, 10.0f}, {0.0f, 0.0f, 2.0f}, true, false, std::nullopt},
                      AreaCase{"creeping behind a pile of parts", {0.0f, 1.0f, 40.0f}, {0.0f, 0.0f, 0.6f}, true, false, PlayAreaLoss::Stalled},
                      AreaCase{"beside the road, in the field", {7.0f, 1.0f, 10.0f}, {0.0f, 0.0f, 20.0f}, true, false, PlayAreaLoss::OffRoad},
                      AreaCase{"far out on the water", {-30.0f, 1.0f, 10.0f}, {0.0f, 0.0f, 20.0f}, true, false, PlayAreaLoss::OffRoad},
                      AreaCase{"past the end block", {0.0f, 1.0f, 120.0f}, {0.0f, 0.0f, 20.0f}, true, false, PlayAreaLoss::OffRoad},
                      AreaCase{"behind the start", {0.0f, 1.0f, -20.0f}, {0.0f, 0.0f, -5.0f}, true, false, PlayAreaLoss::OffRoad},
                      AreaCase{"fallen below the road", {0.0f, -8.0f, 10.0f}, {0.0f, 0.0f, 20.0f}, true, false, PlayAreaLoss::OffRoad},
                      AreaCase{"standing still on the road", {0.0f, 1.0f, 40.0f}, glm::vec3(0.0f), true, false, PlayAreaLoss::Stalled},
                      AreaCase{"standing still once a segment is reached", {0.0f, 1.0f, 95.0f}, glm::vec3(0.0f), true, true, std::nullopt},
                      AreaCase{"flown over the end block after a segment", {0.0f, 3.0f, 130.0f}, {0.0f, 0.0f, 30.0f}, true, true, PlayAreaLoss::OffRoad},
                      AreaCase{"still in the slingshot", {0.0f, 1.0f, 0.0f}, glm::vec3(0.0f), false, false, std::nullopt}));

TEST_F(PlayArea, AWheelThatCameBackInTimeOrWonFirstIsNotLost) {
    Frames(2);
    // Out over the kerb for a moment and back: a bounce, not a loss.
    body->GetTransform().SetPosition({5.6f, 1.0f, 10.0f});
    body->SetVelocity({0.0f, 0.0f, 20.0f});
    Frames(6);
    body->GetTransform().SetPosition({3.0f, 1.0f, 12.0f});
    body->SetVelocity({0.0f, 0.0f, 20.0f});
    Frames(60);
    EXPECT_TRUE(ends.empty());
    // Once the level is won, a wheel standing anywhere is no loss.
    game->LevelEnd(true);
    body->GetTransform().SetPosition({30.0f, 1.0f, 10.0f});
    body->SetVelocity(glm::vec3(0.0f));
    Frames(60 * 5);
    EXPECT_EQ(ends, std::vector<bool>{true});
}

class RoadTime : public PlayArea, public ::testing::WithParamInterface<bool> {};

TEST_P(RoadTime, AWheelCrawlingTooLongBeforeTheFinishHasStalledButNotOnceInTheFinish) {
    const bool entersFinish = GetParam();
    area->roadSeconds = 2.0f;
    Frames(2);
    // Behind a car it cannot break: steady way along the road, slower than any drive.
    for (int frame = 0; frame < 60 * 3; ++frame) {
        if (entersFinish && frame == 60) Finish::OnAnyFinishEntered.Raise();
        body->GetTransform().SetPosition({0.0f, 1.0f, 10.0f + 5.0f * static_cast<float>(frame) / 60.0f});
        body->SetVelocity({0.0f, 0.0f, 5.0f});
        Frames(1);
    }
    if (entersFinish) {
        EXPECT_TRUE(ends.empty());
    } else {
        EXPECT_EQ(ends, std::vector<bool>{false});
        EXPECT_EQ(losses, std::vector<PlayAreaLoss>{PlayAreaLoss::Stalled});
    }
}

INSTANTIATE_TEST_SUITE_P(FinishReached, RoadTime, ::testing::Bool());

// The shipped first level with Power at 20: a full release aimed to the side, and then a
// knock (a wreck can throw the wheel so) that sends it over the kerb into the field. The level
// is lost within moments, the lose screen shows and analytics hear of the failure; the saved
// level stays.
TEST_F(PlayArea, AWheelThrownOffTheShippedLevelEndsItLostWithTheLoseScreen) {
    const fs::path runDir = dataDir / "wide";
    gametest::WriteFile(runDir / "prefs.json",
                        R"({"Data":"{\"Game\":{\"Level\":{\"Value\":1},\"Coins\":{\"Value\":0},\"Upgrades\":{\"Mass\":{\"Level\":{\"Value\":0},)"
                        R"(\"Cost\":{\"Value\":100}},\"Power\":{\"Level\":{\"Value\":20},\"Cost\":{\"Value\":2100}},\"Size\":{\"Level\":)"
                        R"({\"Value\":0},\"Cost\":{\"Value\":100}}}},\"Settings\":{\"SoundEnabled\":{\"Value\":true},\"VibrationEnabled\":)"
                        R"({\"Value\":true}}}"})");
    {
        engine::Runtime runtime;
        engine::Prefs::Open(runDir);
        engine::Random::Seed(1);
        // The run's own events: what the fixture subscribed belongs to its run.
        std::vector<PlayAreaLoss> losses;
        WheelPlayArea::OnAnyLevelLost.Subscribe([&losses](PlayAreaLoss loss) { losses.push_back(loss); });
        runtime.SetBuildList(BuildSceneList(fs::path(ROADWRECK_SOURCE_DIR) / "content"));
        engine::InputPump& input = engine::InputPump::Current();
        input.Schedule(60, engine::InputEvent::PointerDownAt({360.0f, 900.0f}));
        for (int i = 1; i <= 10; ++i)
            input.Schedule(60 + static_cast<std::uint64_t>(i), engine::InputEvent::PointerMoveTo({360.0f + 17.0f * i, 900.0f}));
        input.Schedule(180, engine::InputEvent::PointerUpAt({530.0f, 900.0f}));
        runtime.LoadScene(0);
        constexpr int KnockFrame = 200;
        int frame = 1;
        for (; frame <= 60 * 30 && losses.empty(); ++frame) {
            runtime.Frame(1.0 / 60.0);
            if (frame == KnockFrame) {
                ASSERT_TRUE(losses.empty()) << "a shot on the road is still in play";
                LevelController::Instance()->Wheel()->Body()->SetVelocity({24.0f, 9.0f, 20.0f});
            }
        }
        ASSERT_EQ(losses.size(), 1u) << "the level never ended";
        EXPECT_EQ(losses[0], PlayAreaLoss::OffRoad);
        EXPECT_LT(frame, KnockFrame + 60 * 2) << "within moments of leaving the road";
        const Wheel* wheel = LevelController::Instance()->Wheel();
        EXPECT_GT(std::abs(wheel->GetTransform().Position().x), 4.0f) << "beside the road";
        runtime.Frame(1.0 / 60.0);
        EXPECT_TRUE(wheel->Body()->IsKinematic()) << "the level end stopped the wheel";
        for (int i = 0; i < 90; ++i) runtime.Frame(1.0 / 60.0);
        const Norvex::UI::LoseUI* lose = MenuUI::Instance()->loseUI.Get();
        ASSERT_NE(lose, nullptr);
        EXPECT_TRUE(lose->restartButton->IsInteractable()) << "the lose screen offers its restart";
        EXPECT_EQ(SLS::Data()->Game.Level.Value(), 1);
        runtime.Shutdown();
    }
    bool failed = false;
    for (const auto& line : gametest::ReadJsonLines(runDir / "analytics.jsonl"))
        failed = failed || (line.value("status", "") == "fail" && line.value("progression02", "") == "Level_1");
    EXPECT_TRUE(failed) << "analytics heard of the failure";
}

}  // namespace
