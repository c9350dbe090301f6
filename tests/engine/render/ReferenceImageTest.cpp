// Whole frames compared with reference images in tests/images. Run with
// ROADWRECK_UPDATE_IMAGES=1 to write new references after an intended change of the look;
// every run also leaves the frames it drew in the build folder for a look.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "HeadlessGl.h"
#include "TestScene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace rendertest {
namespace {

// Rasterisers round differently across Mesa versions and thread counts: a few units per
// channel and a small share of the pixels may move.
constexpr int Tolerance = 6;
constexpr int PixelBudget = Width * Height / 500;

std::filesystem::path ReferencePath(const std::string& name) {
    return std::filesystem::path(ROADWRECK_SOURCE_DIR) / "tests" / "images" / (name + ".png");
}

// Compares with the reference (or writes it when asked to) and keeps a copy of what was drawn.
::testing::AssertionResult MatchesReference(const engine::Image& frame, const std::string& name) {
    const std::filesystem::path drawn = std::filesystem::path(ROADWRECK_BINARY_DIR) / "test-images" / (name + ".png");
    std::filesystem::create_directories(drawn.parent_path());
    engine::WritePng(drawn, frame);
    const char* update = std::getenv("ROADWRECK_UPDATE_IMAGES");
    if (update && std::string(update) == "1") {
        if (!engine::WritePng(ReferencePath(name), frame)) return ::testing::AssertionFailure() << "cannot write reference";
        return ::testing::AssertionSuccess() << "reference written";
    }
    engine::Image reference;
    if (!engine::ReadImage(ReferencePath(name), reference))
        return ::testing::AssertionFailure() << "no reference " << ReferencePath(name) << " (run with ROADWRECK_UPDATE_IMAGES=1)";
    const engine::ImageDifference d = engine::CompareImages(frame, reference, Tolerance);
    if (!d.sameSize) return ::testing::AssertionFailure() << name << ": size differs from the reference";
    if (d.differingPixels > PixelBudget)
        return ::testing::AssertionFailure() << name << ": " << d.differingPixels << " pixels differ (budget " << PixelBudget
                                             << ", largest channel difference " << d.largestChannelDifference
                                             << "); drawn frame: " << drawn;
    return ::testing::AssertionSuccess();
}

class ReferenceImageTest : public HeadlessGl {};

TEST_F(ReferenceImageTest, RoadSceneMatchesReference) {
    BuildTestScene();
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
    const engine::Image frame = Frames(20);
    engine::Image reference;
    ASSERT_TRUE(engine::ReadImage(ReferencePath("road_scene"), reference));
    const engine::ImageDifference d = engine::CompareImages(frame, reference, Tolerance);
    EXPECT_TRUE(d.sameSize);
    EXPECT_GT(d.differingPixels, PixelBudget);
}

}  // namespace
}  // namespace rendertest
