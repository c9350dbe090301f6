/*
 * Checks that a quality preset reaches the global settings of RenderPipeline, and that the
 * features of a surface and the index of its shader program translate into each other without
 * loss. The first test applies Low and then High to the same pipeline, so its second half also
 * shows that High lifts the limits Low has set. The second test walks the whole grid of feature
 * combinations, skips those that Valid() rejects and takes each index back through FromIndex.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Runtime.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/gl/SurfacePrograms.h"

namespace {

using engine::LightShadows;
using engine::RenderPipeline;

TEST(RenderQualityTest, PresetsSetThePipelineAndReadBack) {
    engine::Runtime run;  // the presets set this run's pipeline
    const engine::RenderQuality low = engine::RenderQuality::Low();
    // Low may be tuned anywhere from half to three quarters: the read-back below compares with
    // low.renderScale, not with a fixed number.
    EXPECT_GE(low.renderScale, 0.5f);
    EXPECT_LE(low.renderScale, 0.75f);
    engine::ApplyRenderQuality(low);
    EXPECT_FLOAT_EQ(RenderPipeline::RenderScale(), low.renderScale);
    EXPECT_EQ(RenderPipeline::ShadowLimit(), LightShadows::None);
    EXPECT_FALSE(RenderPipeline::ExtraPassesEnabled());
    EXPECT_EQ(engine::CurrentRenderQuality().shadows, LightShadows::None);

    engine::ApplyRenderQuality(engine::RenderQuality::High());
    EXPECT_FLOAT_EQ(RenderPipeline::RenderScale(), 1.0f);
    EXPECT_EQ(RenderPipeline::ShadowLimit(), LightShadows::Soft);
    EXPECT_TRUE(RenderPipeline::ExtraPassesEnabled());
}

// Each feature set names its own program: two sets sharing an index would draw with the wrong shader.
TEST(RenderQualityTest, EveryValidSurfaceVariantHasItsOwnIndex) {
    std::set<int> seen;
    for (bool lit : {false, true})
        for (int shadows = 0; shadows < 3; ++shadows)
            for (int fog = 0; fog < 4; ++fog)
                for (bool emission : {false, true})
                    for (bool texture : {false, true}) {
                        // The loops offer 2 * 3 * 4 * 2 * 2 = 96 combinations.
                        const engine::gl::SurfaceVariant v{lit, shadows, fog, emission, texture};
                        if (!v.Valid()) continue;
                        const int index = v.Index();
                        ASSERT_GE(index, 0);
                        ASSERT_LT(index, engine::gl::SurfaceVariant::Count);
                        EXPECT_TRUE(seen.insert(index).second) << "index " << index << " taken twice";
                        const engine::gl::SurfaceVariant back = engine::gl::SurfaceVariant::FromIndex(index);
                        EXPECT_EQ(back.lit, lit);
                        EXPECT_EQ(back.shadows, shadows);
                        EXPECT_EQ(back.fog, fog);
                        EXPECT_EQ(back.emission, emission);
                        EXPECT_EQ(back.texture, texture);
                    }
}

}  // namespace
