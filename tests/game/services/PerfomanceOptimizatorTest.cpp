/*
 * Checks how PerfomanceOptimizator turns an average frame rate into a quality preset and applies
 * it to the sun's shadows and the global RenderPipeline state. Presets are chosen directly through
 * SetQuality and SetLowQuality, or by way of OnLevelLoaded, which waits, measures and then
 * chooses. Shadows and extra passes change within the call, while the render scale needs frames to
 * pass before it arrives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/RenderPipeline.h"
#include "game/services/PerfomanceOptimizator.h"

namespace {

using engine::LightShadows;
using engine::RenderPipeline;

class PerfomanceOptimizatorTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        optimizator = engine::GameObject::Create("PerfomanceOptimizator")->AddComponent<PerfomanceOptimizator>();
        sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
        // The sun starts with soft shadows, so a switch to the low preset is visible as a change
        // to None.
        sun->SetShadows(LightShadows::Soft);
        optimizator->directionalLight = sun;
    }
    // Counts lines that contain the text, not lines equal to it, so a message ending in a measured
    // number can be found by its fixed beginning.
    int LogCount(const std::string& text) const {
        return static_cast<int>(std::count_if(logLines.begin(), logLines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    PerfomanceOptimizator* optimizator = nullptr;
    engine::Light* sun = nullptr;
};

TEST_F(PerfomanceOptimizatorTest, AnAverageAboveTheRequiredRateSelectsHighQualityAndFiftyItselfLow) {
    struct Case {
        float average;
        bool high;
    };
    // 50 and 50.01 pin the threshold as strictly above fifty. The low and high cases alternate, so
    // each one has to undo the state left by the case before.
    for (const Case c : {Case{50.0f, false}, Case{50.01f, true}, Case{12.0f, false}, Case{60.0f, true}}) {
        // RenderPipeline keeps its scale between cases, so each starts again from 0.8. The halfway
        // checks need a preset that differs from 0.8: for a preset of 1.0 the scale must lie
        // strictly between 0.8 and 1.0.
        RenderPipeline::SetRenderScale(0.8f);
        optimizator->SetQuality(c.average);
        const QualitySettings& preset = c.high ? optimizator->highQualitySettings : optimizator->lowQualitySettings;
        // Shadows and passes switch at once; the render scale eases over one real second.
        EXPECT_EQ(sun->Shadows(), c.high ? LightShadows::Soft : LightShadows::None) << c.average;
        EXPECT_EQ(RenderPipeline::ShadowLimit(), c.high ? LightShadows::Soft : LightShadows::None) << c.average;
        EXPECT_EQ(RenderPipeline::ExtraPassesEnabled(), c.high) << c.average;
        Frames(30, 1.0 / 60);
        const float halfway = RenderPipeline::RenderScale();
        EXPECT_GT(halfway, std::min(0.8f, preset.renderScale)) << c.average;
        EXPECT_LT(halfway, std::max(0.8f, preset.renderScale)) << c.average;
        // Together with the 30 frames above this makes 61, just over the one second of easing.
        Frames(31, 1.0 / 60);
        EXPECT_FLOAT_EQ(RenderPipeline::RenderScale(), preset.renderScale) << c.average;
        EXPECT_EQ(LogCount(c.high ? "PerfomanceOptimizator - SetHighQuality" : "PerfomanceOptimizator - SetLowQuality"), 1)
            << c.average;
        // Emptied so that the next case's count of one covers its own call alone.
        logLines.clear();
    }
    EXPECT_LT(optimizator->lowQualitySettings.renderScale, optimizator->highQualitySettings.renderScale);
}

TEST_F(PerfomanceOptimizatorTest, MeasuresOnceAfterTheFirstLevelLoadOnly) {
    optimizator->OnLevelLoaded(1);
    // 30 frames a second: the wait (0.5 s) and the measuring (0.25 s) pass, then the easing.
    Frames(30, 1.0 / 30);
    optimizator->OnLevelLoaded(1);  // a restart
    optimizator->OnLevelLoaded(2);  // the next level
    // Two more seconds would leave room for a second measurement of 0.75 s, so the single
    // AverageFPS line shows that the later loads started none.
    Frames(60, 1.0 / 30);
    EXPECT_EQ(LogCount("PerfomanceOptimizator - AverageFPS: "), 1);
    EXPECT_EQ(LogCount("PerfomanceOptimizator - SetLowQuality"), 1);
    EXPECT_EQ(LogCount("PerfomanceOptimizator - SetHighQuality"), 0);
    EXPECT_EQ(sun->Shadows(), LightShadows::None);
    EXPECT_FLOAT_EQ(RenderPipeline::RenderScale(), optimizator->lowQualitySettings.renderScale);
}

TEST_F(PerfomanceOptimizatorTest, MissingSceneReferencesSkipOnlyTheirOwnSteps) {
    optimizator->directionalLight = nullptr;
    // Without the asset flag the render scale stays at 0.8, yet the shadow limit and the extra
    // passes are still switched.
    optimizator->universalRenderPipelineAsset = false;
    RenderPipeline::SetRenderScale(0.8f);
    optimizator->SetLowQuality();
    Frames(70, 1.0 / 60);
    EXPECT_FLOAT_EQ(RenderPipeline::RenderScale(), 0.8f);
    EXPECT_EQ(sun->Shadows(), LightShadows::Soft);  // not this component's light any more
    EXPECT_EQ(RenderPipeline::ShadowLimit(), LightShadows::None);
    EXPECT_FALSE(RenderPipeline::ExtraPassesEnabled());
}

}  // namespace
