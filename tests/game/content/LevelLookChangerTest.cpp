// Each level wears the look its file names: the changer of the main scene dresses each level
// as it loads, and the scenery takes the look's material.

#include <gtest/gtest.h>

#include <filesystem>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/content/ContentError.h"
#include "game/content/ContentFolder.h"
#include "game/content/LevelLookReader.h"
#include "game/content/SceneList.h"
#include "game/core/GameC.h"
#include "game/presentation/RecieveMaterialFromVisualSettings.h"
#include "game/presentation/VisualSettingChanger.h"

namespace {

namespace fs = std::filesystem;

class LevelLookChangerTest : public gametest::GameTest {};

TEST_F(LevelLookChangerTest, ScenesTakeTheLooksInOrderRoundTheListAndRandomStaysInside) {
    // The changer starts with an empty list here. Asking for a look must then give null, and
    // applying one must simply return, since a main scene may have no looks to offer.
    auto* changer = engine::GameObject::Create("changer")->AddComponent<VisualSettingChanger>();
    EXPECT_EQ(changer->GetSettings(1), nullptr) << "no looks, nothing to apply";
    changer->SetVisualSettings(1);

    changer->levelsVisualSettings.resize(3);
    // Scene numbers count from 1 and list positions from 0, so the look is (scene - 1) modulo the
    // number of looks. With three looks, scene 4 gives 3 % 3 = 0 and scene 7 gives 6 % 3 = 0.
    const struct { int scene, look; } cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 0}, {7, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(changer->GetSettings(c.scene), &changer->levelsVisualSettings[c.look]) << "scene " << c.scene;

    changer->randomSettings = true;
    for (int i = 0; i < 50; ++i) {
        // The result points into the changer's own list, so subtracting the start of the list
        // gives the index that was picked. Fifty draws check that it stays within 0 to 2; they do
        // not check that the picks vary.
        const LevelVisualSettings* picked = changer->GetSettings(1);
        ASSERT_NE(picked, nullptr);
        EXPECT_GE(picked - changer->levelsVisualSettings.data(), 0);
        EXPECT_LT(picked - changer->levelsVisualSettings.data(), 3);
    }
}

TEST_F(LevelLookChangerTest, EveryLevelLoadAppliesItsLookAndTheSceneryWearsItsMaterial) {
    const fs::path dir = dataDir / "content";
    gametest::WriteFile(dir / "tuning.json", "{}");
    // Layout and look vary apart: the third level wears the first look, the fourth none.
    const struct { const char* file; const char* look; } levels[] = {
        {"01", "looks/01-bright.json"}, {"02", "looks/02-plain.json"}, {"03", "looks/01-bright.json"}, {"04", nullptr}};
    for (const auto& level : levels)
        gametest::WriteFile(dir / "levels" / (std::string(level.file) + ".json"),
                            std::string(R"({"name": "Level )") + level.file + "\"" +
                                (level.look ? std::string(R"(, "look": ")") + level.look + "\"" : std::string()) + "}");
    gametest::WriteFile(dir / "looks" / "01-bright.json", R"({"name": "Bright",
        "fog": {"color": "#ff0000", "start": 5, "end": 50}, "sun": {"color": [1, 1, 0], "intensity": 2},
        "water": {"color": [0, 0, 1]}, "objects": {"color": [0, 1, 0]}})");
    gametest::WriteFile(dir / "looks" / "02-plain.json", R"({"name": "Plain",
        "fog": {"enabled": false, "color": "#0000ff", "start": 1, "end": 9}, "sun": {"intensity": 0.3}})");

    rt.SetBuildList(BuildSceneList(dir));
    rt.LoadScene(0);
    GameC* game = GameC::Instance();
    ASSERT_NE(game, nullptr);
    int loaded = 0;
    // Subscribed after LoadScene(0) and before any frame is run, so the count starts at 0 and the
    // first level's load is the first to be counted.
    game->OnLevelLoaded.Subscribe([&](int) { ++loaded; });
    // The count is a running total since the subscription, not the number of further loads, which
    // is why the calls below pass 1, 2, 3 and 4. The 400 frames bound the wait. A failed ASSERT in
    // here leaves only the lambda, so the test body goes on after it.
    const auto runUntilLoaded = [&](int count) {
        for (int i = 0; i < 400 && loaded < count; ++i) Frames(1);
        ASSERT_EQ(loaded, count);
    };
    auto* changer = VisualSettingChanger::Instance();
    ASSERT_NE(changer, nullptr) << "the main scene carries the changer";

    runUntilLoaded(1);
    ASSERT_EQ(changer->levelsVisualSettings.size(), 4u) << "one look per level scene";
    // A reference into the changer's list, used until the end of the test. It holds only as long
    // as nothing resizes that list.
    const LevelVisualSettings& bright = changer->levelsVisualSettings[0];
    EXPECT_TRUE(engine::RenderSettings::Fog());
    EXPECT_EQ(engine::RenderSettings::FogColor(), engine::ColorFromBytes(0xff, 0, 0));
    EXPECT_EQ(engine::RenderSettings::FogEndDistance(), 50.0f);
    EXPECT_EQ(changer->directionalLight->Intensity(), 2.0f);
    ASSERT_NE(gametest::RendererNamed("Crown"), nullptr);
    ASSERT_NE(gametest::RendererNamed("Water"), nullptr);
    ASSERT_NE(gametest::RendererNamed("Crown")->GetGameObject().GetComponent<RecieveMaterialFromVisualSettings>(), nullptr);
    // This compares the material object itself, not its colours: the renderer must wear the very
    // material the look holds.
    EXPECT_EQ(gametest::RendererNamed("Crown")->SharedMaterial(), bright.objectsMaterial);
    EXPECT_EQ(gametest::RendererNamed("Hedge")->SharedMaterial(), bright.objectsMaterial);
    EXPECT_TRUE(gametest::RendererNamed("Water")->Enabled()) << "this look has water";
    EXPECT_EQ(gametest::RendererNamed("Water")->SharedMaterial(), bright.waterMaterial);

    game->NextLevel();
    runUntilLoaded(2);
    // The second look: no fog (its fog values stay out), no scenery material, no water.
    EXPECT_FALSE(engine::RenderSettings::Fog());
    // The second look's file says blue and an end of 9, yet the first look's red and 50 are still
    // set. With fog off its values are not written, so they remain whatever the last foggy look
    // put there.
    EXPECT_EQ(engine::RenderSettings::FogColor(), engine::ColorFromBytes(0xff, 0, 0));
    EXPECT_EQ(engine::RenderSettings::FogEndDistance(), 50.0f);
    EXPECT_EQ(changer->directionalLight->Intensity(), 0.3f) << "the new level's sun";
    EXPECT_NE(gametest::RendererNamed("Crown")->SharedMaterial(), bright.objectsMaterial) << "the crowns keep their own leaves";
    // A look without an objects block has no scenery material to hand out, so the renderer has to
    // go back to its own. Coming from the bright look, this also shows that the earlier material
    // was not left on.
    EXPECT_EQ(gametest::RendererNamed("Crown")->SharedMaterial()->Name(), "Leaves");
    EXPECT_FALSE(gametest::RendererNamed("Water")->Enabled());

    game->NextLevel();
    runUntilLoaded(3);
    EXPECT_TRUE(engine::RenderSettings::Fog()) << "the third level wears the first look again";
    // The third level has its own entry in the list, but its material is the same object as the
    // first entry's. Two levels that name one look file thus share its materials.
    EXPECT_EQ(gametest::RendererNamed("Crown")->SharedMaterial(), bright.objectsMaterial);
    EXPECT_TRUE(gametest::RendererNamed("Water")->Enabled());

    game->NextLevel();
    runUntilLoaded(4);
    EXPECT_FALSE(engine::RenderSettings::Fog()) << "a level that names no look wears a look's defaults: no fog";
    // The previous sun was 2, so this 1 is the record's default being applied, not a value left
    // over.
    EXPECT_EQ(changer->directionalLight->Intensity(), 1.0f);
    EXPECT_EQ(gametest::RendererNamed("Crown")->SharedMaterial()->Name(), "Leaves");
}

TEST_F(LevelLookChangerTest, TheShippedLooksReadAndDiffer) {
    const std::vector<LevelVisualSettings> looks = ReadLevelLooks(ContentFolder(fs::path(ROADWRECK_SOURCE_DIR) / "content"));
    ASSERT_GE(looks.size(), 4u);
    for (std::size_t i = 0; i < looks.size(); ++i) {
        EXPECT_NE(looks[i].skyboxMaterial, nullptr) << i;
        EXPECT_NE(looks[i].objectsMaterial, nullptr) << i;
        // Compares each look with those before it, so every pair is checked once and no look is
        // compared with itself.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(looks[i].skyboxMaterial->GetColor("_HorizonColor"), looks[j].skyboxMaterial->GetColor("_HorizonColor")) << i << " " << j;
    }
}

}  // namespace
