// The settings gear and its panel in the main scene: opening and closing, and the two
// toggles saving their flags, with the vibration flag as the one switch of every pulse.

#include "ScreenTestSupport.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Haptics.h"
#include "game/core/SLS.h"
#include "game/core/SaveLoadSystem.h"
#include "game/ui/GameSprites.h"
#include "game/ui/MenuUI.h"
#include "game/ui/SettingsUI.h"

namespace screentest {
namespace {

using engine::Haptics;
using engine::HapticPulse;
using Norvex::UI::GameSprites;
using Norvex::UI::SettingsUI;

// Every helper goes through MenuUI::Instance(), so none may be called before the scene has been
// built by StartPlaying or Build.
class SettingsPanel : public ScreenTest {
protected:
    SettingsUI& Settings() const { return *MenuUI::Instance()->settingsUI; }
    bool PanelActive() const { return Settings().vibrationButton->GetGameObject().ActiveSelf(); }
    float PanelAlpha() const { return Settings().underlayImage->Color().a; }
    // Parses the text held in Prefs on each call instead of asking SLS, so it shows only what a
    // save has already written.
    nlohmann::json SavedSettings() const {
        return nlohmann::json::parse(engine::Prefs::GetString(SaveLoadSystem::DataKey))["Settings"];
    }
};

TEST_F(SettingsPanel, GearOpensThePanelInAFifthOfASecondAndTwoQuickClicksLeaveItClosed) {
    StartPlaying();
    EXPECT_FALSE(PanelActive());
    Tap(CentreOf(*Settings().settings));
    EXPECT_TRUE(Settings().SettingsOpened());
    EXPECT_TRUE(PanelActive());
    Frames(12);
    EXPECT_FLOAT_EQ(PanelAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(Settings().sound->Color().a, 1.0f);
    EXPECT_FLOAT_EQ(Settings().soundButton->GetComponent<engine::UiImage>()->Color().a, 1.0f);

    Tap(CentreOf(*Settings().settings));
    EXPECT_FALSE(Settings().SettingsOpened());
    // Closing gets one frame more than the twelve of the opening fade, because here the button's
    // object must also have been switched off, not just faded out.
    Frames(13);
    EXPECT_FALSE(PanelActive());
    EXPECT_FLOAT_EQ(PanelAlpha(), 0.0f);

    // Open, and close again three frames later: the closing fade starts from full alpha.
    Settings().OnClickOnSettings();
    // Three of about twelve fade frames bring alpha to roughly a quarter. Being below 0.5 shows
    // that the opening was still under way when the second click comes.
    Frames(3);
    EXPECT_LT(PanelAlpha(), 0.5f);
    Settings().OnClickOnSettings();
    // No frame runs between the click and this check, so the click itself takes the first step of
    // the closing fade. With a duration of 0.2 s that is 1 - 0.0167 / 0.2, about 0.917, far above
    // the alpha reached while opening.
    EXPECT_NEAR(PanelAlpha(), 1.0f - (1.0f / 60.0f) / SettingsUI::OpenCloseDuration, 1e-4f);
    Frames(13);
    EXPECT_FALSE(Settings().SettingsOpened());
    EXPECT_FALSE(PanelActive());
}

TEST_F(SettingsPanel, TogglesSaveTheirFlagsAndOnlyTheVibrationFlagDecidesWhetherPulsesPlay) {
    StartPlaying();
    Tap(CentreOf(*Settings().settings));
    Frames(13);

    Tap(CentreOf(*Settings().vibrationButton));
    EXPECT_FALSE(SLS::Data()->Settings.VibrationEnabled.Value());
    EXPECT_EQ(Settings().vibration->Sprite(), GameSprites::VibrationOff());
    EXPECT_FALSE(Haptics::Enabled());
    // A pulse requested while vibration is off is still counted, but as suppressed. This tells a
    // muted pulse from one that was never requested.
    Haptics::Light();
    EXPECT_EQ(Haptics::PlayedCount(HapticPulse::Light), 0);
    EXPECT_EQ(Haptics::SuppressedCount(HapticPulse::Light), 1);

    Tap(CentreOf(*Settings().vibrationButton));
    EXPECT_TRUE(Haptics::Enabled());
    Haptics::Medium();
    EXPECT_EQ(Haptics::PlayedCount(HapticPulse::Medium), 1);

    Tap(CentreOf(*Settings().soundButton));
    EXPECT_FALSE(SLS::Data()->Settings.SoundEnabled.Value());
    EXPECT_EQ(Settings().sound->Sprite(), GameSprites::SoundOff());
    EXPECT_TRUE(Haptics::Enabled()) << "sound changes only its icon and its flag";
    // At 1/60 s a frame this is about 1.17 s. SavedSettings reads the stored text, so an earlier
    // look could miss the last toggle.
    Frames(70);  // past the save cool-down
    // Both sides are parsed, so key order does not matter, but an extra or missing key fails.
    // Vibration is true again because it was tapped twice.
    EXPECT_EQ(SavedSettings(), nlohmann::json::parse(R"({"SoundEnabled":{"Value":false},"VibrationEnabled":{"Value":true}})"));
}

TEST_F(SettingsPanel, VibrationSavedOffSilencesPulsesFromTheFirstFrame) {
    // The document has to be stored before Build, so that the scene starts from it. It leaves out
    // SoundEnabled, and the sound icon checked below shows that a missing flag counts as on.
    engine::Prefs::SetString(SaveLoadSystem::DataKey, R"({"Settings":{"VibrationEnabled":{"Value":false}}})");
    Build();
    Frames(1);
    EXPECT_FALSE(Haptics::Enabled());
    EXPECT_EQ(Settings().vibration->Sprite(), GameSprites::VibrationOff());
    EXPECT_EQ(Settings().sound->Sprite(), GameSprites::SoundOn());
    Haptics::Selection();
    EXPECT_EQ(Haptics::PlayedCount(HapticPulse::Selection), 0);
}

}  // namespace
}  // namespace screentest
