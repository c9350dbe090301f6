// A level of the shipped game played to the win screen and on with the keyboard alone, and
// with a gamepad plugged in through SDL's controller layer (a virtual pad), headless: the hold
// and release launch, the turn keys or the stick aim, the finish takes taps of the same key,
// and Enter or the pad's start continues to the next level.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include "../GameTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/platform/AppShell.h"
#include "engine/platform/InputPump.h"
#include "engine/platform/VirtualPad.h"
#include "engine/render/RenderSettings.h"
#include "game/bot/BotMoves.h"
#include "game/content/SceneList.h"
#include "game/core/LevelController.h"
#include "game/core/SLS.h"
#include "game/core/SaveLoadData.h"
#include "game/gameplay/launch/Slingshot.h"
#include "game/ui/MenuUI.h"
#include "game/ui/WinUI.h"

namespace {

namespace fs = std::filesystem;
using engine::InputEvent;

// What a player's hands do: hold the finger, turn, let go, tap, continue. Each device says how.
struct Hands {
    std::function<void(bool)> finger;     // hold (true) or let go
    std::function<void(int)> turn;        // -1 left, 0 none, 1 right
    std::function<void(bool)> next;       // the continue control, pressed or released
};

// Plays level 1 through `hands`, one decision per frame; true once level 2 is the saved level.
class Player {
public:
    explicit Player(Hands h) : hands(std::move(h)) {}
    bool wonAndWentOn = false;
    bool sawWinScreen = false;

    void Frame(int frame) {
        const LevelController* level = LevelController::Instance();
        const Slingshot* slingshot = level ? level->Slingshot() : nullptr;
        if (const SaveLoadData* data = SLS::Data(); data && data->Game.Level.Value() >= 2) wonAndWentOn = true;
        switch (phase) {
            case 0:  // a look at the level first
                if (slingshot && level->HasStarted() && frame > 240) {
                    hands.finger(true);
                    phase = 1;
                    held = 0;
                }
                break;
            case 1: {
                ++held;
                if (!slingshot) break;
                const float error = BotMoves::AimError(*level, *slingshot);
                hands.turn(std::abs(error) > 1.5f ? (error > 0 ? 1 : -1) : 0);
                const float ceiling = slingshot->CurrentMaxForcePower();
                const float pull = ceiling > 0.0f ? slingshot->LaunchPower() / ceiling : 0.0f;
                if ((held > 20 && pull >= 0.96f && std::abs(error) < 3.0f) || held > 60 * 6) {
                    hands.turn(0);
                    hands.finger(false);
                    phase = 2;
                }
                break;
            }
            case 2:  // the finish: taps of the same control
                if (BotMoves::TapPhaseActive()) hands.finger(frame % 8 < 4);
                else hands.finger(false);
                if (WinShown()) {
                    sawWinScreen = true;
                    phase = 3;
                }
                break;
            case 3:
                if (BotMoves::RewardLanded() && ++waited > 30) {
                    hands.next(true);
                    phase = 4;
                }
                break;
            case 4:
                hands.next(false);
                phase = 5;
                break;
        }
    }

private:
    static bool WinShown() {
        const MenuUI* menu = MenuUI::Instance();
        const Norvex::UI::WinUI* win = menu ? menu->winUI.Get() : nullptr;
        return win && win->continueButton && win->continueButton->IsInteractable() && win->continueButton->IsActiveAndEnabled();
    }

    Hands hands;
    int phase = 0;
    int held = 0;
    int waited = 0;
};

constexpr int FrameLimit = 60 * 60;

class PlayWithoutMouse : public gametest::GameTest {
protected:
    void SetUp() override {
        gametest::GameTest::SetUp();
        engine::Random::Seed(3);
        std::vector<engine::SceneEntry> scenes = BuildSceneList(fs::path(ROADWRECK_SOURCE_DIR) / "content");
        rt.SetBuildList(std::move(scenes));
    }
};

TEST_F(PlayWithoutMouse, TheKeyboardAlonePlaysALevelToTheWinScreenAndOn) {
    engine::InputPump& pump = engine::InputPump::Current();
    int turning = 0;
    Player player(Hands{
        [&](bool hold) { pump.Push(hold ? InputEvent::KeyPress(engine::Key::Space) : InputEvent::KeyRelease(engine::Key::Space)); },
        [&](int dir) {
            if (dir == turning) return;
            if (turning) pump.Push(InputEvent::KeyRelease(turning > 0 ? engine::Key::Right : engine::Key::Left));
            if (dir) pump.Push(InputEvent::KeyPress(dir > 0 ? engine::Key::Right : engine::Key::Left));
            turning = dir;
        },
        [&](bool press) { pump.Push(press ? InputEvent::KeyPress(engine::Key::Enter) : InputEvent::KeyRelease(engine::Key::Enter)); },
    });
    rt.LoadScene(0);
    int frame = 0;
    for (; frame < FrameLimit && !player.wonAndWentOn; ++frame) {
        player.Frame(frame);
        rt.Frame(1.0 / 60.0);
    }
    EXPECT_TRUE(player.sawWinScreen);
    EXPECT_TRUE(player.wonAndWentOn) << "level 2 was not reached in " << frame << " frames";
}

TEST_F(PlayWithoutMouse, AVirtualPadPlaysALevelToTheWinScreenAndOn) {
    engine::ShellOptions options;
    options.headless = true;
    options.render = false;
    engine::AppShell shell(options);
    ASSERT_TRUE(shell.Open(rt)) << shell.Error();
    auto pad = std::make_unique<engine::VirtualPad>();
    ASSERT_TRUE(pad->Attached());
    Player player(Hands{
        [&](bool hold) { pad->Set(engine::PadButton::South, hold); },
        [&](int dir) { pad->Move(engine::PadAxis::LeftX, static_cast<float>(dir)); },
        [&](bool press) { pad->Set(engine::PadButton::Start, press); },
    });
    rt.LoadScene(0);
    int frame = 0;
    for (; frame < FrameLimit && !player.wonAndWentOn; ++frame) {
        player.Frame(frame);
        shell.RunFrame();
    }
    EXPECT_TRUE(player.sawWinScreen);
    EXPECT_TRUE(player.wonAndWentOn) << "level 2 was not reached in " << frame << " frames";
    pad.reset();
    shell.Close();
}

}  // namespace
