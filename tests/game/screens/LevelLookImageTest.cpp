// One frame of a level in each shipped look (content/looks), drawn through the headless
// renderer and compared with the references in tests/images/looks. Run with
// ROADWRECK_UPDATE_IMAGES=1 to write new references after an intended change of a look.
// Skipped when no offscreen GL context can be made.

#include <filesystem>
#include <memory>
#include <string>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AppShell.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "game/content/ContentFolder.h"
#include "game/content/LevelDescription.h"
#include "game/content/LevelLookReader.h"
#include "game/content/LevelSceneBuilder.h"
#include "game/presentation/VisualSettingChanger.h"
#include "support/HeadlessShell.h"
#include "support/ReferenceImages.h"

namespace {

class LevelLookImageTest : public gametest::GameTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        headless = std::make_unique<imagetest::HeadlessShell>(rt);
        if (!headless->Opened()) GTEST_SKIP() << "no GL context: " << headless->Error();
        shell = &headless->Shell();
    }
    void TearDown() override {
        headless.reset();
        GameTest::TearDown();
    }

    std::unique_ptr<imagetest::HeadlessShell> headless;
    engine::AppShell* shell = nullptr;
};

const char* const LookNames[] = {"day", "dusk", "overcast", "night"};

TEST_P(LevelLookImageTest, ALevelInTheLook) {
    // A level of the code's own (the shipped levels change with their props); the looks are
    // the shipped ones, worn by scene number as the game does.
    LevelDescription level;
    level.name = "Looks";
    const std::vector<LevelVisualSettings> looks =
        ReadLevelLooks(ContentFolder(std::filesystem::path(ROADWRECK_SOURCE_DIR) / "content"));
    ASSERT_EQ(looks.size(), 4u);
    // The changer lives in a scene of its own, loaded first, as the main scene's does.
    rt.SetBuildList({{"Main", [looks](engine::Scene&) {
                          engine::GameObject::Create("VisualSettingChanger")->AddComponent<VisualSettingChanger>()->levelsVisualSettings = looks;
                      }},
                     {"Looks", [level](engine::Scene& scene) { BuildLevelScene(scene, level); }}});
    rt.LoadScene(0);
    engine::AsyncOperation loading = rt.LoadSceneAsync(1);
    for (int i = 0; i < 10 && !loading.IsDone(); ++i) shell->RunFrame();
    ASSERT_TRUE(loading.IsDone());
    // The scenery listens from its first frame on, as after a real level load.
    shell->RunFrame();
    VisualSettingChanger* changer = VisualSettingChanger::Instance();
    ASSERT_NE(changer, nullptr);
    ASSERT_NE(changer->directionalLight.Get(), nullptr) << "the level handed its sun to the changer";
    changer->SetVisualSettings(GetParam() + 1);
    shell->RunFrame();
    EXPECT_TRUE(imagetest::MatchesReference(shell->GetRenderer()->CaptureFrame(), std::string("looks/") + LookNames[GetParam()]));
}

INSTANTIATE_TEST_SUITE_P(EveryLook, LevelLookImageTest, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(LookNames[info.param]); });

}  // namespace
