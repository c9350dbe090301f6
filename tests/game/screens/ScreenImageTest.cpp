// Frames of the main scene drawn for real through the headless renderer and compared with
// reference images in tests/images/screens. Run with ROADWRECK_UPDATE_IMAGES=1 to write new
// references after an intended change of the look; every run leaves the frames it drew in the
// build folder. Skipped when no offscreen GL context can be made.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ScreenTestSupport.h"
#include "engine/platform/AppShell.h"
#include "engine/render/Image.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/content/LevelSceneBuilder.h"

namespace screentest {
namespace {

constexpr int Width = 360;
constexpr int Height = 640;
// Rasterisers round differently across Mesa versions and thread counts.
constexpr int Tolerance = 6;
constexpr int PixelBudget = Width * Height / 500;

std::filesystem::path ReferencePath(const std::string& name) {
    return std::filesystem::path(ROADWRECK_SOURCE_DIR) / "tests" / "images" / "screens" / (name + ".png");
}

::testing::AssertionResult MatchesReference(const engine::Image& frame, const std::string& name) {
    const std::filesystem::path drawn = std::filesystem::path(ROADWRECK_BINARY_DIR) / "test-images" / "screens" / (name + ".png");
    std::filesystem::create_directories(drawn.parent_path());
    engine::WritePng(drawn, frame);
    const char* update = std::getenv("ROADWRECK_UPDATE_IMAGES");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(ReferencePath(name).parent_path());
        if (!engine::WritePng(ReferencePath(name), frame)) return ::testing::AssertionFailure() << "cannot write reference";
        return ::testing::AssertionSuccess();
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

class ScreenImageTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::RenderSettings::Reset();
        engine::RenderPipeline::Reset();
        engine::PostProcessing::Reset();
        engine::ShellOptions options;
        options.headless = true;
        options.width = Width;
        options.height = Height;
        shell = std::make_unique<engine::AppShell>(options);
        if (!shell->Open(rt)) GTEST_SKIP() << "no GL context: " << shell->Error();
        MainSceneSettings settings;
        rt.SetBuildList({{"Main", [settings](engine::Scene& s) { BuildMainScene(s, settings); }},
                         {"Level 1", [](engine::Scene& s) { BuildLevelScene(s, {"Level 1"}); }}});
        rt.LoadScene(0);
    }
    void TearDown() override {
        shell.reset();
        engine::RenderSettings::Reset();
        engine::RenderPipeline::Reset();
        engine::PostProcessing::Reset();
        engine::Screen::SetSize(720, 1280);
        GameTest::TearDown();
    }
    engine::Image FrameAt(long frame) {
        while (shell->FramesRun() < frame) shell->RunFrame();
        return shell->GetRenderer()->CaptureFrame();
    }

    std::unique_ptr<engine::AppShell> shell;
};

TEST_F(ScreenImageTest, TheGameOpensBehindTheCover) {
    EXPECT_TRUE(MatchesReference(FrameAt(3), "covered"));
}

TEST_F(ScreenImageTest, TheFirstLevelShowsItsHeaderOverTheRoadOnceUncovered) {
    EXPECT_TRUE(MatchesReference(FrameAt(50), "level_header"));
}

}  // namespace
}  // namespace screentest
