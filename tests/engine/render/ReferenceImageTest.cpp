// Whole frames of a small road scene compared with reference images in tests/images.

#include <string>

#include "HeadlessGl.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "support/ReferenceImages.h"
#include "TestScene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace rendertest {
namespace {

using imagetest::MatchesReference;

class ReferenceImageTest : public HeadlessGl {};

TEST_F(ReferenceImageTest, RoadSceneMatchesReference) {
    BuildTestScene();
    // Twenty frames of 1/60 s are a third of a second, and only the last is compared. Another
    // count would compare a different moment of the scene.
    EXPECT_TRUE(MatchesReference(Frames(20), "road_scene"));
}

TEST_F(ReferenceImageTest, ReducedRenderScaleWithChromaticAberrationMatchesReference) {
    BuildTestScene();
    engine::RenderPipeline::SetRenderScale(0.5f);
    engine::PostProcessing::SetChromaticAberration(1.0f);
    EXPECT_TRUE(MatchesReference(Frames(20), "road_scene_post"));
}

TEST_F(ReferenceImageTest, AChangedFrameFailsTheComparison) {
    const TestScene scene = BuildTestScene();
    scene.redBox->GetComponent<engine::MeshRenderer>()->Material()->SetColor({0.2f, 0.3f, 0.9f, 1.0f});
    // Runs as many frames as the road scene test, so the recoloured box is the intended difference
    // from its reference.
    const engine::Image frame = Frames(20);
    engine::Image reference;
    ASSERT_TRUE(engine::ReadImage(imagetest::ReferencePath("road_scene"), reference));
    const engine::ImageDifference d = engine::CompareImages(frame, reference, imagetest::Tolerance);
    // Equal sizes show that the mismatch comes from the pixels and not from the image dimensions.
    EXPECT_TRUE(d.sameSize);
    // The differing pixels must exceed the budget, so one recoloured box has to be enough to tell
    // the frames apart.
    EXPECT_GT(d.differingPixels, imagetest::PixelBudget(frame));
}

}  // namespace
}  // namespace rendertest
