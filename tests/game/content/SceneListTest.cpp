#include <gtest/gtest.h>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/content/ContentError.h"
#include "game/content/SceneList.h"
#include "game/core/GameC.h"
#include "game/core/LevelsController.h"
#include "game/core/SaveLoadSystem.h"

namespace {

namespace fs = std::filesystem;
using gametest::WriteFile;

class SceneListTest : public gametest::GameTest {
protected:
    // A content folder with three good levels and a good tuning file, to spoil one file of.
    fs::path MakeContent() {
        const fs::path dir = dataDir / "content";
        for (int i = 1; i <= 3; ++i)
            WriteFile(dir / "levels" / ("0" + std::to_string(i) + ".json"),
                      R"({"name":"Level )" + std::to_string(i) + R"("})");
        WriteFile(dir / "tuning.json", R"({"mainScene":{"SaveLoadSystem":{"saveDelay":0.5}}})");
        return dir;
    }
};

TEST_F(SceneListTest, ShippedContentGivesTheMainSceneAndOneScenePerLevelFile) {
    auto list = BuildSceneList(fs::path(ROADWRECK_SOURCE_DIR) / "content");
    ASSERT_GE(list.size(), 4u);
    EXPECT_EQ(list[0].name, "Main");
    EXPECT_EQ(list[1].name, "Level 1");
    EXPECT_EQ(list[3].name, "Level 3");
    rt.SetBuildList(std::move(list));
    rt.LoadScene(0);
    EXPECT_NE(GameC::Instance(), nullptr);
    EXPECT_NE(SaveLoadSystem::Instance(), nullptr);
    ASSERT_NE(LevelsController::Instance(), nullptr);
    EXPECT_EQ(LevelsController::Instance()->LevelsCount(), static_cast<int>(rt.SceneCountInBuildList()) - 1);
    rt.LoadSceneAsync(2);
    Frames(1);
    ASSERT_EQ(rt.GetSceneAt(1)->RootObjects().size(), 1u);
    EXPECT_EQ(rt.GetSceneAt(1)->RootObjects()[0]->Name(), "Level 2");
}

TEST_F(SceneListTest, TheShippedContentLoadsTheFirstLevelBehindItsFader) {
    rt.SetBuildList(BuildSceneList(fs::path(ROADWRECK_SOURCE_DIR) / "content"));
    rt.LoadScene(0);
    int covers = 0;
    GameC::Instance()->OnShowFadeUI.Subscribe([&] { ++covers; });
    Frames(10);
    EXPECT_EQ(covers, 1);
    EXPECT_EQ(engine::Prefs::GetString("Data"), gametest::DefaultDocument);
    ASSERT_EQ(rt.LoadedSceneCount(), 2u) << "the fader covered the screen, so the first level loaded";
    EXPECT_EQ(rt.GetSceneAt(1)->BuildIndex(), 1);
}

TEST_F(SceneListTest, LevelFilesAreOrderedByTheirNumber) {
    const fs::path dir = MakeContent();
    fs::rename(dir / "levels" / "02.json", dir / "levels" / "10.json");
    WriteFile(dir / "levels" / "notes.txt", "not a level");
    const auto list = BuildSceneList(dir);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[2].name, "Level 3");
    EXPECT_EQ(list[3].name, "Level 2");
}

struct BadContent {
    const char* what;
    const char* file;  // relative to the content folder
    const char* text;  // nullptr removes the file
    const char* fileInMessage;
    const char* fieldPath;
    const char* expectedPart;
};

class SceneListBadContent : public SceneListTest, public ::testing::WithParamInterface<BadContent> {};

TEST_P(SceneListBadContent, StopsWithOneLineNamingFileFieldAndExpectation) {
    const BadContent c = GetParam();
    const fs::path dir = MakeContent();
    if (c.text) WriteFile(dir / c.file, c.text);
    else fs::remove(dir / c.file);
    try {
        BuildSceneList(dir);
        FAIL() << c.what << ": no error";
    } catch (const ContentError& e) {
        const std::string line = e.what();
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_EQ(e.File(), (dir / c.fileInMessage).string()) << line;
        EXPECT_EQ(e.FieldPath(), c.fieldPath) << line;
        EXPECT_NE(e.Expected().find(c.expectedPart), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneListBadContent,
    ::testing::Values(
        BadContent{"name of the wrong kind", "levels/02.json", R"({"name":3})", "levels/02.json", "/name",
                   "a non-empty text"},
        BadContent{"broken JSON", "levels/01.json", R"({"name":"A",)", "levels/01.json", "", "valid JSON"},
        BadContent{"unknown level member", "levels/03.json", R"({"name":"C","road":1})", "levels/03.json", "/road",
                   "no such member"},
        BadContent{"negative cool-down", "tuning.json", R"({"mainScene":{"SaveLoadSystem":{"saveDelay":-1}}})",
                   "tuning.json", "/mainScene/SaveLoadSystem/saveDelay", "a number from 0"},
        BadContent{"misspelt setting", "tuning.json", R"({"mainScene":{"GameC":{"targetFramerate":60}}})",
                   "tuning.json", "/mainScene/GameC/targetFramerate", "targetFrameRate"},
        BadContent{"offset past the last level", "tuning.json",
                   R"({"mainScene":{"LevelsController":{"levelOffset":3}}})", "tuning.json",
                   "/mainScene/LevelsController/levelOffset", "from 0 to 2"},
        BadContent{"switch of the wrong kind", "tuning.json",
                   R"({"mainScene":{"SceneLevelsProvider":{"activateNewScene":"yes"}}})", "tuning.json",
                   "/mainScene/SceneLevelsProvider/activateNewScene", "true or false"},
        BadContent{"no tuning file", "tuning.json", nullptr, "tuning.json", "", "a readable file"},
        BadContent{"a second file for level 1", "levels/1.json", R"({"name":"Again"})", "levels/1.json", "",
                   "one file per level number"}));

TEST_F(SceneListTest, ALevelFileThatLeadsOutsideTheContentFolderIsRefused) {
    const fs::path dir = MakeContent();
    WriteFile(dataDir / "elsewhere.json", R"({"name":"Outside"})");
    fs::create_symlink(dataDir / "elsewhere.json", dir / "levels" / "04.json");
    try {
        BuildSceneList(dir);
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(e.Expected().find("inside the content folder"), std::string::npos) << e.what();
    }
}

TEST_F(SceneListTest, NoLevelFilesIsAContentError) {
    const fs::path dir = MakeContent();
    for (int i = 1; i <= 3; ++i) fs::remove(dir / "levels" / ("0" + std::to_string(i) + ".json"));
    EXPECT_THROW(BuildSceneList(dir), ContentError);
}

}  // namespace
