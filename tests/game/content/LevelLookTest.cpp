// A look is one record, read from a look file by one reader and put on by one function; a
// level file names its look, and a level scene loaded on its own wears it.

#include <gtest/gtest.h>

#include <filesystem>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/content/ContentError.h"
#include "game/content/ContentFolder.h"
#include "game/content/ContentNode.h"
#include "game/content/LevelLookReader.h"
#include "game/content/SceneList.h"
#include "game/presentation/LevelVisualSettings.h"

namespace {

namespace fs = std::filesystem;

// Runs the real look reader on JSON parsed from a string. The path is only a label for the source;
// no such file needs to exist.
LevelVisualSettings Read(const std::string& file) {
    return ContentNode::ReadJson("looks/01.json", nlohmann::ordered_json::parse(file), ReadLevelVisualSettings);
}

class LevelLookTest : public gametest::GameTest {};

TEST_F(LevelLookTest, EveryMemberOfALookFileLandsInItsFieldAndWhatIsLeftOutKeepsTheDefault) {
    const LevelVisualSettings bare = Read(R"({"name": "Bare"})");
    EXPECT_EQ(bare.name, "Bare");
    // One expression covers all four materials: a single one that is set makes it true and fails
    // the check. A look has to keep an absent material apart from a default one, because absence
    // means the scenery keeps its own.
    EXPECT_FALSE(bare.skyboxMaterial || bare.waterMaterial || bare.objectsMaterial || bare.lampMaterial);
    EXPECT_FALSE(bare.ambientLight || bare.lightAngles);
    EXPECT_FALSE(bare.enableFog);
    // Compared with a freshly made record and not with a written colour, so the default can change
    // without touching this test.
    EXPECT_EQ(bare.shadowColor, LevelVisualSettings{}.shadowColor);

    // Colours are given in each accepted form: a hex string, three numbers and four numbers. With
    // three numbers the alpha becomes 1, so [0.5, 0.5, 0.5] is expected as (0.5, 0.5, 0.5, 1).
    const LevelVisualSettings look = Read(R"({"name": "Full",
        "sky": {"top": "#102030", "horizon": [0.9, 0.8, 0.7], "bottom": [0.1, 0.2, 0.3, 1]},
        "ambient": [0.5, 0.5, 0.5], "shadowColor": [0.2, 0.2, 0.4],
        "fog": {"mode": "exponentialSquared", "color": [0.6, 0.6, 0.6], "start": 10, "end": 90, "density": 0.03},
        "sun": {"color": [1, 0.8, 0.6], "intensity": 1.4, "angles": [30, 120, 0]},
        "water": {"color": [0, 0, 1]}, "objects": {"color": [0, 1, 0], "emission": [0, 0.2, 0]},
        "lamps": {"glow": [1, 0.9, 0.6]}})");
    ASSERT_TRUE(look.skyboxMaterial);
    EXPECT_EQ(look.skyboxMaterial->GetColor("_TopColor"), engine::ColorFromBytes(0x10, 0x20, 0x30));
    EXPECT_EQ(look.skyboxMaterial->GetColor("_HorizonColor"), engine::Color(0.9f, 0.8f, 0.7f, 1.0f));
    EXPECT_EQ(look.ambientLight, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(look.shadowColor, engine::Color(0.2f, 0.2f, 0.4f, 1.0f));
    // The fog block above has no "enabled" member, and the bare look has no fog block at all. The
    // block's presence is what turns the default from off to on.
    EXPECT_TRUE(look.enableFog) << "a fog block is fog unless it says otherwise";
    EXPECT_EQ(look.fogMode, engine::FogMode::ExponentialSquared);
    EXPECT_EQ(look.fogColor, engine::Color(0.6f, 0.6f, 0.6f, 1.0f));
    EXPECT_EQ(look.fogStartDistance, 10.0f);
    EXPECT_EQ(look.fogEndDistance, 90.0f);
    EXPECT_EQ(look.fogDensity, 0.03f);
    EXPECT_EQ(look.lightColor, engine::Color(1.0f, 0.8f, 0.6f, 1.0f));
    EXPECT_EQ(look.lightIntensity, 1.4f);
    EXPECT_EQ(look.lightAngles, glm::vec3(30.0f, 120.0f, 0.0f));
    ASSERT_TRUE(look.waterMaterial && look.objectsMaterial && look.lampMaterial);
    EXPECT_EQ(look.objectsMaterial->EmissionColor(), glm::vec4(0.0f, 0.2f, 0.0f, 1.0f));
    EXPECT_EQ(look.lampMaterial->EmissionColor(), glm::vec4(1.0f, 0.9f, 0.6f, 1.0f)) << "lamps glow in the dark";
}

TEST_F(LevelLookTest, PuttingALookOnSetsTheRenderSettingsSunAndWaterButFogOffLeavesTheFogValues) {
    // Known values set beforehand, different from those in the look (0.9 red and a start of 70),
    // so the checks can tell fog values that were left alone from ones that were written.
    engine::RenderSettings::SetFogColor({0.1f, 0.1f, 0.1f, 1.0f});
    engine::RenderSettings::SetFogStartDistance(7.0f);
    LevelVisualSettings look = Read(R"({"name": "L", "ambient": [0.3, 0.3, 0.3], "shadowColor": [0.2, 0.1, 0.1],
        "fog": {"enabled": false, "color": [0.9, 0, 0], "start": 70, "end": 90},
        "sun": {"color": [1, 0.5, 0.5], "intensity": 1.5, "angles": [90, 0, 0]}, "water": {"color": [0, 0, 1]}})");
    auto* sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    auto* water = engine::GameObject::Create("Water")->AddComponent<engine::MeshRenderer>();
    // Switched off first, so that finding it enabled afterwards proves that putting on a look with
    // water turns it on.
    water->SetEnabled(false);
    ApplyLevelVisualSettings(look, sun, water);

    EXPECT_FALSE(engine::RenderSettings::Fog());
    EXPECT_EQ(engine::RenderSettings::FogColor(), engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
    EXPECT_EQ(engine::RenderSettings::FogStartDistance(), 7.0f);
    EXPECT_EQ(engine::RenderSettings::AmbientLight(), engine::Color(0.3f, 0.3f, 0.3f, 1.0f));
    EXPECT_EQ(engine::RenderSettings::SubtractiveShadowColor(), look.shadowColor);
    EXPECT_EQ(sun->Intensity(), 1.5f);
    EXPECT_EQ(sun->Color(), look.lightColor);
    EXPECT_NEAR(sun->GetTransform().Forward().y, -1.0f, 1e-5f) << "pitched 90 degrees, the sun shines straight down";
    EXPECT_TRUE(water->Enabled());
    EXPECT_EQ(water->SharedMaterial(), look.waterMaterial);

    // The same record with only the fog switch changed: now its colour and start distance are
    // written, which shows that the switch alone held them back before.
    look.enableFog = true;
    // The sun and the water may both be null; the render settings are still applied.
    ApplyLevelVisualSettings(look, nullptr, nullptr);
    EXPECT_TRUE(engine::RenderSettings::Fog());
    EXPECT_EQ(engine::RenderSettings::FogColor(), look.fogColor);
    EXPECT_EQ(engine::RenderSettings::FogStartDistance(), 70.0f);
}

TEST_F(LevelLookTest, ALevelSceneOnItsOwnWearsTheLookItsFileNames) {
    const fs::path dir = dataDir / "content";
    gametest::WriteFile(dir / "levels" / "01.json", R"({"name": "Dusk", "look": "looks/dusk.json"})");
    gametest::WriteFile(dir / "looks" / "dusk.json", R"({"name": "Dusk",
        "fog": {"color": "#ff8040", "start": 30, "end": 120}, "sun": {"intensity": 0.4},
        "objects": {"color": [0.5, 0.4, 0.1]}, "lamps": {"glow": [1, 0.8, 0.5]}})");
    gametest::WriteFile(dir / "tuning.json", "{}");
    auto list = BuildSceneList(dir);
    // One level file gives two scenes, the main scene at index 0 and the level at index 1. The
    // check is fatal because list[1] is used next.
    ASSERT_EQ(list.size(), 2u);
    // The level scene alone: its stage brings the sun and puts the look on.
    rt.SetBuildList({{"empty", [](engine::Scene&) {}}, list[1]});
    rt.LoadScene(1);
    EXPECT_EQ(engine::RenderSettings::FogColor(), engine::ColorFromBytes(0xff, 0x80, 0x40));
    EXPECT_EQ(engine::RenderSettings::FogEndDistance(), 120.0f);
    auto* sun = engine::FindObjectOfType<engine::Light>();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->Intensity(), 0.4f);
    ASSERT_NE(gametest::RendererNamed("Crown"), nullptr);
    // The file gives the material no name of its own; it is made from the look's name and the part
    // it dresses, so "Dusk" becomes "Dusk scenery" here and "Dusk lamps" below.
    EXPECT_EQ(gametest::RendererNamed("Crown")->SharedMaterial()->Name(), "Dusk scenery");
    ASSERT_NE(gametest::RendererNamed("LampHead"), nullptr) << "a look with lamps lines the road with them";
    EXPECT_EQ(gametest::RendererNamed("LampHead")->SharedMaterial()->Name(), "Dusk lamps");
}

TEST_F(LevelLookTest, ALookThatIsMissingOrWrongStopsTheGameNamingTheFileAndThePlace) {
    const fs::path dir = dataDir / "content";
    gametest::WriteFile(dir / "tuning.json", "{}");
    // Each case pairs a broken setup with the file and the place the error must name. A look file
    // that does not exist, or a look written inline as an object, is reported at the level's own
    // /look. A fault inside an existing look, here a fog end of 20 before its start of 80, is
    // reported in the look file at /fog/end.
    const struct {
        const char* level;
        const char* look;
        const char* file;
        const char* place;
    } cases[] = {
        {R"({"name": "L", "look": "looks/none.json"})", nullptr, "01.json", "/look"},
        {R"({"name": "L", "look": "looks/bad.json"})", R"({"name": "Bad", "fog": {"start": 80, "end": 20}})", "bad.json", "/fog/end"},
        {R"({"name": "L", "look": {"fog": {}}})", nullptr, "01.json", "/look"},
    };
    for (const auto& c : cases) {
        // The level file is overwritten in each round, but bad.json stays on disk once written.
        // The third case thus runs beside it and must still name 01.json.
        gametest::WriteFile(dir / "levels" / "01.json", c.level);
        if (c.look) gametest::WriteFile(dir / "looks" / "bad.json", c.look);
        try {
            // The error has to come while the list is being built, before any scene is loaded.
            // Reaching the next line means nothing was thrown, which counts as a failure.
            BuildSceneList(dir);
            ADD_FAILURE() << c.level;
        } catch (const ContentError& e) {
            // The file name only has to appear somewhere in the message, while the field path
            // below must match exactly.
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
            EXPECT_EQ(e.FieldPath(), c.place) << e.what();
        }
    }
}

// The warm-up builds programs only for the fogs a look of the content can put on.
TEST_F(LevelLookTest, TheFogModesOfTheLooksAreTheOnesTheirFogsUseEachOnce) {
    const fs::path dir = dataDir / "content";
    gametest::WriteFile(dir / "looks" / "a.json", R"({"name": "A", "fog": {"enabled": true, "mode": "exponentialSquared"}})");
    gametest::WriteFile(dir / "looks" / "b.json", R"({"name": "B", "fog": {"enabled": false, "mode": "exponential"}})");
    gametest::WriteFile(dir / "looks" / "c.json", R"({"name": "C", "fog": {"enabled": true, "mode": "linear"}})");
    gametest::WriteFile(dir / "looks" / "d.json", R"({"name": "D", "fog": {"enabled": true, "mode": "linear"}})");
    gametest::WriteFile(dir / "looks" / "e.json", R"({"name": "E"})");
    // The exponential mode is missing because b.json has its fog off, linear appears once although
    // c.json and d.json both use it, and e.json without a fog block adds nothing. The vectors are
    // compared in order: linear comes first even though a.json, the first by name, uses the
    // squared mode.
    EXPECT_EQ(LevelLookFogModes(ContentFolder(dir)),
              (std::vector<engine::FogMode>{engine::FogMode::Linear, engine::FogMode::ExponentialSquared}));
}

}  // namespace
