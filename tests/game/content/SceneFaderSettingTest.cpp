// The cover animation is a setting of the main scene in tuning.json, named by its class.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../GameTestSupport.h"
#include "game/content/ContentError.h"
#include "game/content/ContentFolder.h"
#include "game/content/GameTuning.h"

namespace {

class SceneFaderSetting : public gametest::GameTest {
protected:
    // The section is spliced in as raw text between the braces of mainScene, so it must hold
    // complete members; an empty string leaves mainScene an empty object. Each call overwrites
    // tuning.json, so one test can read several variants in turn.
    MainSceneSettings Read(const std::string& faderSection) {
        const auto file = dataDir / "tuning.json";
        gametest::WriteFile(file, R"({"mainScene": {)" + faderSection + "}}");
        return ReadGameTuning(ContentFolder(dataDir), 3).mainScene;
    }
};

TEST_F(SceneFaderSetting, EveryAnimationIsChosenByItsNameAndTheBlackScreenIsTheDefault) {
    EXPECT_EQ(Read("").sceneFader, SceneFaderAnimationKind::BlackScreen);
    // Writing a kind's name and reading it back must return the same kind, so two kinds that
    // shared a name would fail here.
    for (SceneFaderAnimationKind kind : AllSceneFaderAnimationKinds) {
        const std::string name = SceneFaderAnimationName(kind);
        EXPECT_EQ(Read(R"("SceneFaderContoller": {"fader": ")" + name + R"("})").sceneFader, kind) << name;
    }
}

TEST_F(SceneFaderSetting, AnUnknownNameStopsWithTheFieldAndTheNamesItCouldHaveBeen) {
    try {
        Read(R"("SceneFaderContoller": {"fader": "FaderFogAnimation"})");
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.FieldPath(), "/mainScene/SceneFaderContoller/fader");
        EXPECT_NE(e.Expected().find("FaderWaveSquareAnimation"), std::string::npos);
        // The rejected name has to be quoted as well, beside the names that would have been
        // accepted.
        EXPECT_NE(e.Expected().find("FaderFogAnimation"), std::string::npos);
    }
    EXPECT_THROW(Read(R"("SceneFaderContoller": {"fader": "FaderCloudAnimation", "speed": 2})"), ContentError);
}

}  // namespace
