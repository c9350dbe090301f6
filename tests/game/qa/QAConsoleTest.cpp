// The tester's console in the main scene: the level jump goes through the level sequencer's
// mapping and refuses anything that is no level number, and the developer panel opens only
// after a full five-second hold on the settings gear while the settings panel is open.

#include "../screens/ScreenTestSupport.h"
#include "engine/platform/InputPump.h"
#include "game/core/SLS.h"
#include "game/ui/MenuUI.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/qa/QAConsole.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/WorldUILayer.h"
#include "game/ui/qa/QAConsoleBuilder.h"

namespace screentest {
namespace {

class QAConsoleTest : public ScreenTest {
protected:
    // Waits for the first level and then for the screen to be unblocked, so later taps reach the
    // buttons. Its fatal assertions only leave this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void Play(int levels) {
        Build(SceneFaderAnimationKind::BlackScreen, levels);
        RunUntil("OnLevelLoaded");
        RunUntilUnblocked();
        console = engine::FindObjectOfType<QAConsole>();
        ASSERT_NE(console, nullptr);
        // Looked up through the console's transform and kept as an object, so the tests can ask
        // about the panel while it is inactive.
        engine::Transform* developer = console->GetTransform().Find(Norvex::UI::DeveloperPanelName);
        ASSERT_NE(developer, nullptr);
        panel = &developer->GetGameObject();
    }
    Norvex::UI::SettingsUI& Settings() const { return *MenuUI::Instance()->settingsUI; }
    glm::vec2 Gear() const { return CentreOf(*Settings().settings); }
    void Type(const std::string& text) {
        // The box is emptied first so that entries do not run together. The text then arrives as
        // an input event, as from a keyboard, and needs a frame to be handled.
        console->levelInputField->SetText("");
        engine::InputPump::Current().Push(engine::InputEvent::Typed(text));
        Frames(1);
    }
    /// The developer panel shown and the console opened through their buttons.
    void OpenConsole() {
        // Shows the panel directly, skipping the five-second hold, which has its own test.
        panel->SetActive(true);
        Frames(1);
        Tap(CentreOf(*console->showQAConsoleButton));
        ASSERT_TRUE(console->isOpen);
        ASSERT_TRUE(console->qaPanel->ActiveSelf());
    }
    /// Presses the gear, holds it for `frames` frames, and lets go.
    void HoldGear(int frames) {
        engine::InputPump::Current().Push(engine::InputEvent::PointerDownAt(Gear()));
        // One frame takes in the press and the rest are the hold: at 60 frames a second, 294 means
        // 4.9 s.
        Frames(1 + frames);
        engine::InputPump::Current().Push(engine::InputEvent::PointerUpAt(Gear()));
        Frames(1);
    }

    /// Types what is no level number and then 7 into a main scene of `levels` level scenes;
    /// 7 must load `scene`.
    void JumpToSeven(int levels, int scene) {
        ASSERT_NO_FATAL_FAILURE(Play(levels));
        ASSERT_NO_FATAL_FAILURE(OpenConsole());
        EXPECT_TRUE(console->levelInputField->IsFocused()) << "opening the console puts the keyboard in the level box";

        // Entries such as "7.5", "7a" and "1e3" begin with a digit, so a parser that stops at the
        // first odd character would accept them as 7 or 1. The whole text has to be a number, and
        // at least 1.
        for (const char* refused : {"abc", "", " ", "0", "-3", "7.5", "7a", "1e3"}) {
            SCOPED_TRACE(std::string("typed: \"") + refused + "\"");
            Type(refused);
            Tap(CentreOf(*console->loadLevelButton));
            // A few frames give a wrongly accepted jump time to show. The single fade expected
            // below is the one from the opening load.
            Frames(5);
            EXPECT_EQ(SLS::Data()->Game.Level.Value(), 1);
            EXPECT_EQ(Count("OnShowFadeUI"), 1);
            EXPECT_TRUE(console->isOpen);
            EXPECT_TRUE(console->qaPanel->ActiveSelf());
        }

        // The value is beyond the 2147483647 that a 32-bit int can hold, and it must give no
        // result instead of a wrapped one. Spaces around the number and a plus sign are accepted.
        EXPECT_FALSE(QAConsole::ParseWholeNumber("99999999999")) << "too big for a level number";
        EXPECT_EQ(QAConsole::ParseWholeNumber(" +7 "), 7);

        Type("7");
        EXPECT_EQ(console->levelInputField->Text(), "7");
        Tap(CentreOf(*console->loadLevelButton));
        EXPECT_FALSE(console->isOpen);
        EXPECT_FALSE(console->qaPanel->ActiveSelf());
        EXPECT_EQ(SLS::Data()->Game.Level.Value(), 7);
        // Waits for the second load; the first was the one in Play.
        RunUntil("OnLevelLoaded", 2);
        EXPECT_EQ(Count("OnLevelStartLoading(7)"), 1) << "the saved level, not the scene, starts the load";
        // The start of the load carries the saved level and its end the scene. With five scenes
        // these differ, 7 and 2, and the labels below follow the scene.
        EXPECT_EQ(Count("OnLevelLoaded(" + std::to_string(scene) + ")"), 1);
        EXPECT_EQ(console->levelName->GetText(), "level " + std::to_string(scene));
        EXPECT_EQ(console->levelNum->GetText(), std::to_string(scene));
        // The main scene and one level: the level played before has been unloaded.
        EXPECT_EQ(rt.LoadedSceneCount(), 2u);
    }

    QAConsole* console = nullptr;
    engine::GameObject* panel = nullptr;
};

// With eight level scenes, 7 is in range and maps to itself.
TEST_F(QAConsoleTest, OnlyALevelNumberJumpsAndSevenLoadsSceneSeven) { JumpToSeven(8, 7); }

// With five, level 7 lies past the end and lands on scene 7 - 5 = 2.
TEST_F(QAConsoleTest, TheJumpGoesThroughTheSequencersMappingPastTheLastScene) { JumpToSeven(5, 2); }

TEST_F(QAConsoleTest, TheDeveloperPanelOpensOnlyAfterAFullFiveSecondHoldOnTheOpenSettingsPanel) {
    ASSERT_NO_FATAL_FAILURE(Play(3));
    ASSERT_FALSE(panel->ActiveSelf());

    // Six seconds is longer than the hold needs, so only the closed settings panel can explain why
    // nothing opens.
    HoldGear(360);  // panel closed: an ordinary press of the gear, which opens the panel
    EXPECT_FALSE(panel->ActiveSelf());
    ASSERT_TRUE(Settings().SettingsOpened());
    Frames(13);

    HoldGear(294);  // 4.9 s, then let go
    // Two more seconds go well past the five-second mark, so a wait that had survived the release
    // would show itself here.
    Frames(120);
    EXPECT_FALSE(panel->ActiveSelf()) << "an early release cancels the wait";

    if (!Settings().SettingsOpened()) Tap(Gear());  // the release was a click that closed it
    Frames(13);
    ASSERT_TRUE(Settings().SettingsOpened());
    engine::InputPump::Current().Push(engine::InputEvent::PointerDownAt(Gear()));
    // With the frame that takes in the press this is 298 frames, about 4.97 s. Three more make
    // 301, about 5.02 s, so the two checks enclose the five-second mark closely.
    Frames(1 + 297);
    EXPECT_FALSE(panel->ActiveSelf()) << "not before five seconds";
    Frames(3);
    EXPECT_TRUE(panel->ActiveSelf()) << "five seconds held";
    engine::InputPump::Current().Push(engine::InputEvent::PointerUpAt(Gear()));
    Frames(1);
    EXPECT_TRUE(panel->ActiveSelf()) << "letting go afterwards keeps it";
}

TEST_F(QAConsoleTest, TogglesComeBackToTheirFirstStateAndCoinsGoThroughTheStoredValue) {
    ASSERT_NO_FATAL_FAILURE(Play(3));
    ASSERT_NO_FATAL_FAILURE(OpenConsole());
    engine::GameObject* holder = MenuUI::Instance()->UIHolder();
    Tap(CentreOf(*console->showHideUIButton));
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_EQ(console->showHideUIText->GetText(), "Show UI");
    EXPECT_TRUE(console->qaPanel->ActiveInHierarchy()) << "the console is not part of the interface it hides";
    Tap(CentreOf(*console->showHideUIButton));
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_EQ(console->showHideUIText->GetText(), "Hide UI");

    ASSERT_NE(console->FPSCounter.Get(), nullptr) << "a readout to show, the scene's or the console's own";
    const bool readoutShown = console->FPSCounter->ActiveSelf();
    Tap(CentreOf(*console->showFPSButton));
    EXPECT_NE(console->FPSCounter->ActiveSelf(), readoutShown);

    // The world's labels are drawn by the rig's interface camera alone, so switching it off hides them.
    CameraController* rig = CameraController::Instance();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->UICamera(), nullptr);
    EXPECT_EQ(rig->UICamera()->CullingMask(), PresentationLayers::WorldUIMask);
    EXPECT_EQ(rig->mainCamera->CullingMask() & PresentationLayers::WorldUIMask, 0u) << "the game camera leaves them out";
    for (const auto& [enabled, label] : {std::pair{false, "Show World UI"}, std::pair{true, "Hide World UI"}}) {
        Tap(CentreOf(*console->showHideWorldUIButton));
        EXPECT_EQ(rig->UICamera()->Enabled(), enabled);
        EXPECT_EQ(console->showHideWorldUIText->GetText(), label);
    }

    int seenCoins = -1;
    SLS::Data()->Game.Coins.OnValueChanged.Subscribe([&](int coins) { seenCoins = coins; });
    Tap(CentreOf(*console->addCoinsButton));
    EXPECT_EQ(SLS::Data()->Game.Coins.Value(), console->coinAmount);
    EXPECT_EQ(seenCoins, console->coinAmount);
    Tap(CentreOf(*console->removeCoinsButton));
    EXPECT_EQ(SLS::Data()->Game.Coins.Value(), 0);
}

}  // namespace
}  // namespace screentest
