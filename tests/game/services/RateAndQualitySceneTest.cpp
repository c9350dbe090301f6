/*
 * Runs the real main scene through a first load, a restart, a win and the next level, to check
 * that the rating prompt and the quality measurement work side by side. The saved level of 10 is
 * what lets the prompt open on the first load. Progress is followed by counting GameC's
 * OnLevelLoaded events, and measurements by counting log lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderPipeline.h"
#include "game/content/MainSceneBuilder.h"
#include "game/core/GameC.h"
#include "game/services/PerfomanceOptimizator.h"
#include "game/services/RateUsHelper.h"

namespace {

// The main scene as the game builds it, over two bare level scenes, with a saved level of 10.
class RateAndQualitySceneTest : public gametest::GameTest {
protected:
    // The order matters: the edited document must be in Prefs before the main scene loads and
    // reads it, and GameC::Instance() is subscribed to only once that scene exists.
    void SetUp() override {
        GameTest::SetUp();
        std::string document = gametest::DefaultDocument;
        const std::string level = R"("Level":{"Value":1})";
        // If the default document no longer held this exact text, find would return npos and
        // replace would throw, so the test cannot silently run at level 1.
        document.replace(document.find(level), level.size(), R"("Level":{"Value":10})");
        engine::Prefs::SetString("Data", document);
        std::vector<engine::SceneEntry> list{{"main", [](engine::Scene& s) { BuildMainScene(s, MainSceneSettings{}); }}};
        for (int i = 1; i <= 2; ++i) list.push_back({"level " + std::to_string(i), [](engine::Scene& s) {
                                                         engine::GameObject::Create(s.Name());
                                                     }});
        rt.SetBuildList(std::move(list));
        rt.LoadScene(0);
        GameC::Instance()->OnLevelLoaded.Subscribe([this](int) { ++loads; });
    }
    // Waits for a load that finishes after the call, for at most 120 frames, by comparing with the
    // count on entry. A failed assertion here leaves only this helper, not the calling test.
    void RunUntilLoaded() {
        const int before = loads;
        for (int i = 0; i < 120 && loads == before; ++i) Frames(1);
        ASSERT_GT(loads, before) << "the level never finished loading";
    }
    int Measurements() const {
        return static_cast<int>(std::count_if(logLines.begin(), logLines.end(), [](const std::string& line) {
            return line.find("PerfomanceOptimizator - AverageFPS: ") != std::string::npos;
        }));
    }
    int loads = 0;
};

TEST_F(RateAndQualitySceneTest, FromLevelTenThePromptOpensAndTheQualityIsMeasuredOnceForTheWholeRun) {
    RunUntilLoaded();
    auto* helper = engine::FindObjectOfType<RateUsHelper>();
    ASSERT_NE(helper, nullptr);
    ASSERT_NE(helper->popup.Get(), nullptr);
    EXPECT_TRUE(helper->popup->IsOpen());
    const std::int64_t opened = helper->GetLastShowTime();
    // The time is a count of seconds too large for 32 bits, so a value cut to an int on its way
    // through storage would fail here.
    EXPECT_GT(opened, std::int64_t{1} << 32);
    Frames(60);  // 1/60 s frames: the high preset
    EXPECT_EQ(Measurements(), 1);

    GameC::Instance()->RestartLevel();
    RunUntilLoaded();
    // An open prompt steps aside for the win screen and is back with the next level.
    GameC::Instance()->LevelEnd(true);
    // Open and visible are separate states: the win screen hides the content while the prompt
    // still counts as open.
    EXPECT_TRUE(helper->popup->IsOpen());
    EXPECT_FALSE(helper->popup->content->ActiveSelf());
    GameC::Instance()->NextLevel();
    RunUntilLoaded();
    EXPECT_TRUE(helper->popup->content->ActiveSelf());
    // One second is longer than the wait and the measuring together, so a second measurement would
    // have been logged by now.
    Frames(60);
    EXPECT_EQ(Measurements(), 1);
    EXPECT_EQ(helper->GetLastShowTime(), opened);  // within the delay: not opened again
    EXPECT_FLOAT_EQ(engine::RenderPipeline::RenderScale(), 1.0f);
}

}  // namespace
