#include <gtest/gtest.h>

#include <climits>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/core/LevelsController.h"
#include "game/core/SceneLevelsProvider.h"

namespace {

using engine::GameObject;

// A provider with a fixed scene count that only notes what it was asked to load.
class CountingProvider : public engine::Component, public ILevelProvider {
public:
    explicit CountingProvider(int count) : count(count) {}
    int LevelsCount() const override { return count; }
    void LoadLevel(int number) override { requested.push_back(number); }
    int count;
    std::vector<int> requested;
};

struct MappingCase {
    int levelScenes;
    int levelOffset;
    int levelNumber;
    int sceneNumber;
};

class LevelMapping : public gametest::GameTest, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(LevelMapping, LevelNumberMapsToSceneNumber) {
    const MappingCase c = GetParam();
    GameObject* object = GameObject::Create("levels");
    object->AddComponent<CountingProvider>(c.levelScenes);
    auto* levels = object->AddComponent<LevelsController>();
    levels->levelOffset = c.levelOffset;
    EXPECT_EQ(levels->AdjustLevelNumber(c.levelNumber), c.sceneNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelMapping,
    ::testing::Values(
        // 20 level scenes, offset 0 and offset 5.
        MappingCase{20, 0, 1, 1}, MappingCase{20, 5, 1, 1}, MappingCase{20, 0, 5, 5}, MappingCase{20, 5, 5, 5},
        MappingCase{20, 0, 20, 20}, MappingCase{20, 5, 20, 20}, MappingCase{20, 0, 21, 1}, MappingCase{20, 5, 21, 6},
        MappingCase{20, 0, 22, 2}, MappingCase{20, 5, 22, 7}, MappingCase{20, 0, 35, 15}, MappingCase{20, 5, 35, 20},
        MappingCase{20, 0, 36, 16}, MappingCase{20, 5, 36, 6}, MappingCase{20, 0, 40, 20}, MappingCase{20, 5, 40, 10},
        MappingCase{20, 0, 41, 1}, MappingCase{20, 5, 41, 11},
        // A remainder by 0 passes the level number through: no level scenes, or offset = count.
        MappingCase{0, 0, 7, 7}, MappingCase{20, 20, 25, 25},
        // At the limits of an int the arithmetic must not overflow (undefined behaviour).
        MappingCase{20, 0, INT_MAX, 7}, MappingCase{20, 5, INT_MAX, 7}, MappingCase{20, 20, INT_MAX, INT_MAX},
        MappingCase{0, 0, INT_MIN, INT_MIN}, MappingCase{20, 0, INT_MIN, -8}));

using LevelsControllerTest = gametest::GameTest;

TEST_F(LevelsControllerTest, WithoutAProviderItWarnsAndOnlyAnnouncesLoads) {
    auto* levels = GameObject::Create("levels")->AddComponent<LevelsController>();
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0], "warning: Провайдер не выбран! Так это не работает (levels)");
    int announced = 0;
    levels->OnLevelLoadingStart.Subscribe([&] { ++announced; });
    levels->LoadLevel(3);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(levels->LevelsCount(), 0);
}

// Notes the frame of its creation step, to compare with the provider's report.
class CreationProbe : public engine::Component {
public:
    void Awake() override { createdAt = engine::Time::FrameCount(); }
    static inline std::uint64_t createdAt = 0;
};

TEST_F(LevelsControllerTest, ProviderSwapsOneLevelSceneBesideTheMainSceneAndReportsAFrameLater) {
    auto level = [](engine::Scene& s) { GameObject::Create(s.Name())->AddComponent<CreationProbe>(); };
    rt.SetBuildList({{"main",
                      [](engine::Scene&) {
                          GameObject* object = GameObject::Create("levels");
                          object->AddComponent<SceneLevelsProvider>()->activateNewScene = true;
                          object->AddComponent<LevelsController>();
                      }},
                     {"one", level},
                     {"two", level},
                     {"three", level}});
    rt.LoadScene(0);
    LevelsController* levels = LevelsController::Instance();
    EXPECT_EQ(levels->LevelsCount(), 3);
    std::vector<std::pair<int, std::uint64_t>> reports;
    levels->OnLevelLoaded.Subscribe([&](int scene) {
        EXPECT_EQ(rt.LoadedSceneCount(), 2u);
        EXPECT_EQ(rt.GetSceneAt(1)->BuildIndex(), scene);
        EXPECT_EQ(rt.ActiveScene(), rt.GetSceneAt(1));
        reports.push_back({scene, engine::Time::FrameCount()});
    });
    for (int levelNumber : {2, 3, 4}) {
        levels->LoadLevel(levelNumber);
        Frames(6);
        ASSERT_FALSE(reports.empty());
        // The scene is made at the end of a frame; its components wake then, and the report
        // comes one full frame after the frame in which the load was seen to be done.
        EXPECT_EQ(reports.back().second, CreationProbe::createdAt + 2);
    }
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].first, 2);
    EXPECT_EQ(reports[1].first, 3);
    EXPECT_EQ(reports[2].first, 1) << "level 4 wraps to scene 1";
    EXPECT_EQ(rt.GetSceneAt(0)->BuildIndex(), 0);
}

}  // namespace
