// A level's look is one record, read from the level file's "look" section over the default
// look, and applied by one function to the render settings and the sun.

#include <gtest/gtest.h>

#include <filesystem>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/content/ContentNode.h"
#include "game/content/LevelLook.h"
#include "game/content/LevelLookReader.h"
#include "game/content/SceneList.h"

namespace {

namespace fs = std::filesystem;

LevelLook Read(const std::string& section) {
    return ContentNode::ReadJson("level.json", nlohmann::ordered_json::parse(R"({"look": )" + section + "}"),
                                 [](const ContentNode& root) { return ReadLevelLook(root.Object("look")); });
}

class LevelLookTest : public gametest::GameTest {};

TEST_F(LevelLookTest, AnEmptySectionIsTheDefaultLookAndEveryMemberOverridesItsOwnField) {
    EXPECT_EQ(Read("{}"), LevelLook{});
    const LevelLook look = Read(R"({
        "sky": {"top": "#102030", "horizon": [0.9, 0.8, 0.7], "bottom": [0.1, 0.2, 0.3, 1]},
        "ambient": [0.5, 0.5, 0.5], "shadowTint": [0.2, 0.2, 0.4],
        "fog": {"enabled": true, "mode": "exponentialSquared", "color": [0.6, 0.6, 0.6], "start": 10, "end": 90, "density": 0.03},
        "sun": {"color": [1, 0.8, 0.6], "intensity": 1.4, "angles": [30, 120, 0]}})");
    EXPECT_EQ(look.skyTop, engine::ColorFromBytes(0x10, 0x20, 0x30));
    EXPECT_EQ(look.skyHorizon, engine::Color(0.9f, 0.8f, 0.7f, 1.0f));
    EXPECT_EQ(look.skyBottom, engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(look.ambient, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(look.shadowTint, engine::Color(0.2f, 0.2f, 0.4f, 1.0f));
    EXPECT_EQ(look.fogMode, engine::FogMode::ExponentialSquared);
    EXPECT_EQ(look.fogColor, engine::Color(0.6f, 0.6f, 0.6f, 1.0f));
    EXPECT_EQ(look.fogStart, 10.0f);
    EXPECT_EQ(look.fogEnd, 90.0f);
    EXPECT_EQ(look.fogDensity, 0.03f);
    EXPECT_EQ(look.sunColor, engine::Color(1.0f, 0.8f, 0.6f, 1.0f));
    EXPECT_EQ(look.sunIntensity, 1.4f);
    EXPECT_EQ(look.sunAngles, glm::vec3(30.0f, 120.0f, 0.0f));

    LevelLook onlyFog;
    onlyFog.fog = false;
    EXPECT_EQ(Read(R"({"fog": {"enabled": false}})"), onlyFog) << "a member left out keeps the default";
}

TEST_F(LevelLookTest, ApplyingSetsTheRenderSettingsAndTheSunButFogOffLeavesTheFogValues) {
    engine::RenderSettings::SetFogColor({0.1f, 0.1f, 0.1f, 1.0f});
    engine::RenderSettings::SetFogStartDistance(7.0f);
    LevelLook look;
    look.fog = false;
    look.fogColor = {0.9f, 0.0f, 0.0f, 1.0f};
    look.fogStart = 70.0f;
    look.ambient = {0.3f, 0.3f, 0.3f, 1.0f};
    look.shadowTint = {0.2f, 0.1f, 0.1f, 1.0f};
    look.sunIntensity = 1.5f;
    look.sunColor = {1.0f, 0.5f, 0.5f, 1.0f};
    look.sunAngles = {90.0f, 0.0f, 0.0f};
    auto* sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    ApplyLevelLook(look, sun);

    EXPECT_FALSE(engine::RenderSettings::Fog());
    EXPECT_EQ(engine::RenderSettings::FogColor(), engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
    EXPECT_EQ(engine::RenderSettings::FogStartDistance(), 7.0f);
    EXPECT_EQ(engine::RenderSettings::AmbientLight(), look.ambient);
    EXPECT_EQ(engine::RenderSettings::SubtractiveShadowColor(), look.shadowTint);
    EXPECT_EQ(engine::RenderSettings::Skybox()->GetColor("_TopColor"), look.skyTop);
    EXPECT_EQ(sun->Intensity(), 1.5f);
    EXPECT_EQ(sun->Color(), look.sunColor);
    const glm::vec3 forward = sun->GetTransform().Forward();
    EXPECT_NEAR(forward.y, -1.0f, 1e-5f) << "pitched 90 degrees, the sun shines straight down";

    look.fog = true;
    ApplyLevelLook(look, nullptr);
    EXPECT_TRUE(engine::RenderSettings::Fog());
    EXPECT_EQ(engine::RenderSettings::FogColor(), look.fogColor);
    EXPECT_EQ(engine::RenderSettings::FogStartDistance(), 70.0f);
}

TEST_F(LevelLookTest, ALevelSceneTakesTheLookOfItsFile) {
    const fs::path dir = dataDir / "content";
    gametest::WriteFile(dir / "levels" / "01.json",
                        R"({"name": "Dusk", "look": {"fog": {"color": "#ff8040", "end": 120}, "sun": {"intensity": 0.4}}})");
    gametest::WriteFile(dir / "tuning.json", "{}");
    auto list = BuildSceneList(dir);
    ASSERT_EQ(list.size(), 2u);
    // The level scene alone: its stage brings the sun and sets the look.
    rt.SetBuildList({{"empty", [](engine::Scene&) {}}, list[1]});
    rt.LoadScene(1);
    EXPECT_EQ(engine::RenderSettings::FogColor(), engine::ColorFromBytes(0xff, 0x80, 0x40));
    EXPECT_EQ(engine::RenderSettings::FogEndDistance(), 120.0f);
    EXPECT_EQ(engine::RenderSettings::FogStartDistance(), LevelLook{}.fogStart);
    auto* sun = engine::FindObjectOfType<engine::Light>();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->Intensity(), 0.4f);
    EXPECT_EQ(sun->GetGameObject().Name(), "Sun");
}

}  // namespace
