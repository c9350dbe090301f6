// The main scene's screens without a mouse: Escape, R and the focus ring reach the buttons,
// the pause card comes with a pause and goes with it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../screens/ScreenTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputPump.h"
#include "game/ui/GameControls.h"
#include "game/ui/MenuUI.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/NoSaveNotice.h"
#include "game/ui/PauseCard.h"
#include "game/ui/qa/QAConsole.h"

namespace {

using engine::InputEvent;
using engine::Key;

// Sends keys and pad buttons through the input pump instead of calling the controls, so a test
// covers the whole way from an input event to the screen that answers it.
class GameControlsTest : public screentest::ScreenTest {
protected:
    // The press and the release get a frame each: pushed together, they would leave no frame in
    // which the key is down. One call therefore moves the game on by two frames, and the key is up
    // again for the next call.
    void Press(Key key) {
        engine::InputPump::Current().Push(InputEvent::KeyPress(key));
        Frames(1);
        engine::InputPump::Current().Push(InputEvent::KeyRelease(key));
        Frames(1);
    }
    void PressPad(engine::PadButton button) {
        engine::InputPump::Current().Push(InputEvent::PadPress(button));
        Frames(1);
        engine::InputPump::Current().Push(InputEvent::PadRelease(button));
        Frames(1);
    }
    // Goes through the menu's instance without a null check, so call it only once the main scene
    // stands, as it does after StartPlaying.
    Norvex::UI::SettingsUI& Settings() { return *MenuUI::Instance()->settingsUI.Get(); }
};

TEST_F(GameControlsTest, EscapeOrEastOpensAndClosesTheSettingsAndROrBackRestarts) {
    StartPlaying();
    Press(Key::Escape);
    EXPECT_TRUE(Settings().SettingsOpened());
    Press(Key::Escape);
    EXPECT_FALSE(Settings().SettingsOpened());
    PressPad(engine::PadButton::East);
    EXPECT_TRUE(Settings().SettingsOpened());
    PressPad(engine::PadButton::East);
    EXPECT_FALSE(Settings().SettingsOpened());

    // Loads are counted from here because starting the game may already have raised the event;
    // each restart must then add one to this number.
    const int loads = Count("OnLevelStartLoading");
    Press(Key::R);
    RunUntil("OnLevelStartLoading", loads + 1);
    // The first restart has to run its course before the pad asks for the second, or the two could
    // not be told apart.
    RunUntilUnblocked();
    PressPad(engine::PadButton::Back);
    RunUntil("OnLevelStartLoading", loads + 2);
}

TEST_F(GameControlsTest, EscapeClosesTheQAConsoleFirstAndKeysBeingTypedAreNoShortcuts) {
    StartPlaying();
    auto* console = engine::FindObjectOfType<QAConsole>(true);
    ASSERT_NE(console, nullptr);
    console->OpenCloseConsole();
    // The developer panel that holds its level field, opened as a tester opens it.
    for (engine::Transform* t = &console->levelInputField->GetTransform(); t; t = t->Parent()) t->GetGameObject().SetActive(true);
    Frames(1);
    // Both states are asserted first: with no typing or a closed console, the Escape below would
    // say nothing about which of the two screens it reaches first.
    ASSERT_TRUE(engine::Input::Typing()) << "its level field takes the keys";
    ASSERT_TRUE(console->isOpen);
    Press(Key::Escape);
    EXPECT_FALSE(console->isOpen);
    // One press closes one thing. The same Escape must not go on to open the settings once the
    // console is shut.
    EXPECT_FALSE(Settings().SettingsOpened());

    const int typist = 0;
    // The address of the local stands for whoever is typing, and the same address ends the typing
    // further down, so the variable has to live until then.
    engine::Input::SetTyping(&typist, true);
    const int loads = Count("OnLevelStartLoading");
    for (Key key : {Key::R, Key::Escape, Key::Tab, Key::Space}) Press(key);
    // Further frames give a restart that begins late the time to show up in the count.
    Frames(30);
    EXPECT_EQ(Count("OnLevelStartLoading"), loads);
    EXPECT_FALSE(Settings().SettingsOpened());
    EXPECT_EQ(engine::FindObjectOfType<GameControls>()->Focused(), nullptr);
    engine::Input::SetTyping(&typist, false);
    // The same key works again as soon as the typing ends, which shows that the typing held it
    // back and nothing else.
    Press(Key::Escape);
    EXPECT_TRUE(Settings().SettingsOpened());
}

TEST_F(GameControlsTest, TabWalksTheFocusOverThePressableButtonsAndEnterPressesTheFocusedOne) {
    StartPlaying();
    auto* controls = engine::FindObjectOfType<GameControls>();
    ASSERT_NE(controls, nullptr);
    // Read once, before the walk: the comparison below needs the set of pressable buttons to stay
    // the same while Tab is pressed.
    const std::vector<engine::Button*> buttons = GameControls::PressableButtons();
    ASSERT_GE(buttons.size(), 2u);  // at least the gear and the restart button of the header
    std::vector<engine::Button*> visited;
    // One press more than there are buttons. With three buttons the visits are first, second,
    // third, first: all but the last must equal the list, and the last shows the wrap.
    for (std::size_t i = 0; i < buttons.size() + 1; ++i) {
        Press(Key::Tab);
        visited.push_back(controls->Focused());
    }
    EXPECT_EQ(std::vector<engine::Button*>(visited.begin(), visited.end() - 1), buttons);
    EXPECT_EQ(visited.back(), buttons.front()) << "the focus goes round";
    EXPECT_TRUE(controls->focusRing->GetGameObject().ActiveSelf());
    // The walk ended on the first button, so one step back has to wrap to the last one.
    Press(Key::Up);
    EXPECT_EQ(controls->Focused(), buttons.back());

    // The gear is the top-left button: the first in reading order.
    Press(Key::Tab);
    ASSERT_EQ(controls->Focused(), buttons.front());
    Press(Key::Enter);
    EXPECT_TRUE(Settings().SettingsOpened());
    EXPECT_FALSE(engine::Input::PointerHeld()) << "a key pressing a focused button is no finger";

    // The mouse used again ends the keyboard's focus.
    Tap({360, 600});
    EXPECT_EQ(controls->Focused(), nullptr);
    EXPECT_FALSE(controls->focusRing->GetGameObject().ActiveSelf());
}

TEST_F(GameControlsTest, ThePauseCardShowsForTheWholePause) {
    StartPlaying();
    auto* card = engine::FindObjectOfType<PauseCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->Showing());
    // The pause is brought about by the window losing its focus, which is made to count as a
    // reason to pause here.
    engine::Application::SetPauseOnFocusLoss(true);
    engine::InputPump::Current().Push(InputEvent::FocusChange(false));
    Frames(3);
    EXPECT_TRUE(card->Showing());
    // No event gives the focus back: the key alone has to end the pause and take the card away.
    Press(Key::Space);
    EXPECT_FALSE(card->Showing());
    EXPECT_FALSE(engine::Application::Paused());
}

// The no-save notice says why this run keeps nothing, and stays away when it keeps everything.
TEST_F(GameControlsTest, TheNoSaveNoticeSaysWhyNothingIsSaved) {
    struct Row {
        const char* folder;  // "held": another program holds it; "blocked": a file stands in its way
        const char* says;    // nullptr: no notice
    };
    const Row rows[] = {{"free", nullptr}, {"held", NoSaveNotice::AnotherCopy}, {"blocked", NoSaveNotice::NoFolder}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.folder);
        const std::string kind = row.folder;
        const std::filesystem::path folder = dataDir / kind;
        // Stays at -1 for the rows that take no lock, so only a descriptor that was really opened
        // is closed at the end.
        int lock = -1;
        if (kind == "held") {
            std::filesystem::create_directories(folder);
            // The lock belongs to this opening of the file, not to the process, so a second
            // opening by the game in the same process is refused just as it would be with another
            // program holding it. LOCK_NB makes a failure show at once instead of hanging the
            // test.
            lock = ::open((folder / "prefs.lock").c_str(), O_RDWR | O_CREAT, 0644);
            ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
        }
        if (kind == "blocked") gametest::WriteFile(dataDir / "in-the-way", "a file");
        {
            // Each row gets a runtime of its own, in a block that ends before the lock is given
            // up, so the folder is held for as long as the game runs.
            engine::Runtime runtime;
            // For "blocked" the parent of the data folder is an ordinary file, so the folder
            // cannot be created, whatever rights the test runs with. The store is opened before
            // the scene is loaded, so its outcome is settled when the notice appears.
            engine::Prefs::Open(kind == "blocked" ? dataDir / "in-the-way" / "data" : folder);
            MainSceneSettings settings;
            runtime.SetBuildList({{"main", [settings](engine::Scene& s) { BuildMainScene(s, settings); }}});
            runtime.LoadScene(0);
            for (int i = 0; i < 3; ++i) runtime.Frame(1.0 / 60);
            auto* notice = engine::FindObjectOfType<NoSaveNotice>();
            ASSERT_NE(notice, nullptr);
            // The notice object is there in every row; only its content is switched on or off.
            EXPECT_EQ(notice->content->ActiveSelf(), row.says != nullptr);
            if (row.says) {
                EXPECT_EQ(notice->text->GetText(), row.says);
            }
            runtime.Shutdown();
        }
        if (lock >= 0) ::close(lock);
    }
}

}  // namespace
