// Frames of the main scene drawn for real through the headless renderer and compared with
// reference images in tests/images/screens. Run with ROADWRECK_UPDATE_IMAGES=1 to write new
// references after an intended change of the look; every run leaves the frames it drew in the
// build folder. Skipped when no offscreen GL context can be made.

#include <memory>

#include "ScreenTestSupport.h"
#include "engine/platform/AppShell.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "game/content/ContentFolder.h"
#include "game/content/LevelLookReader.h"
#include "game/content/LevelSceneBuilder.h"
#include "support/HeadlessShell.h"
#include "support/ReferenceImages.h"

namespace screentest {
namespace {

class ScreenImageTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        headless = std::make_unique<imagetest::HeadlessShell>(rt);
        if (!headless->Opened()) GTEST_SKIP() << "no GL context: " << headless->Error();
        shell = &headless->Shell();
        // A level of the code's own in the shipped day look.
        LevelDescription level;
        level.name = "Level 1";
        LevelFileCache cache;
        level.look = CachedLevelLook(ContentFolder(std::filesystem::path(ROADWRECK_SOURCE_DIR) / "content"),
                                     "looks/01-day.json", cache.looks);
        MainSceneSettings settings;
        settings.levelLooks = {*level.look};
        rt.SetBuildList({{"Main", [settings](engine::Scene& s) { BuildMainScene(s, settings); }},
                         {"Level 1", [level](engine::Scene& s) { BuildLevelScene(s, level); }}});
        rt.LoadScene(0);
    }
    void TearDown() override {
        headless.reset();
        GameTest::TearDown();
    }
    engine::Image FrameAt(long frame) {
        while (shell->FramesRun() < frame) shell->RunFrame();
        return shell->GetRenderer()->CaptureFrame();
    }

    std::unique_ptr<imagetest::HeadlessShell> headless;
    engine::AppShell* shell = nullptr;
};

TEST_F(ScreenImageTest, TheGameOpensBehindTheCover) {
    EXPECT_TRUE(imagetest::MatchesReference(FrameAt(3), "screens/covered"));
}

TEST_F(ScreenImageTest, TheFirstLevelShowsItsHeaderOverTheRoadOnceUncovered) {
    EXPECT_TRUE(imagetest::MatchesReference(FrameAt(50), "screens/level_header"));
}

}  // namespace
}  // namespace screentest
