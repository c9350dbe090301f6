#include "game/bot/BotPlayer.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/InputPump.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/bot/BotMoves.h"
#include "game/core/GameC.h"
#include "game/core/LevelController.h"
#include "game/gameplay/launch/Slingshot.h"
#include "game/gameplay/traffic/Car.h"
#include "game/ui/LoseUI.h"
#include "game/ui/MenuUI.h"
#include "game/ui/WinUI.h"

namespace {

// The pointer's home while aiming: the middle of the screen, a little below the centre,
// where no button of the screen UI lies.
glm::vec2 AimHome() {
    return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.42f};
}

// The centre of a UI element in screen pixels.
glm::vec2 ScreenCentre(const engine::RectTransform& rect) {
    // Averaging the four corners gives the centre wherever the element's pivot lies.
    const auto corners = rect.WorldCorners();
    glm::vec3 sum{0.0f};
    for (const glm::vec3& c : corners) sum += c;
    return {sum.x / 4.0f, sum.y / 4.0f};
}

}  // namespace

void BotPlayer::OnEnable() {
    FindLevelObjects();
    if (GameC* game = GameC::Instance()) {
        Listen(game->OnLevelLoaded, &BotPlayer::GameC_OnLevelLoaded);
        Listen(game->OnLevelEnd, &BotPlayer::GameC_OnLevelEnd);
    }
}

void BotPlayer::Start() {
    if (fixedUpgrades) {
        const int levels[3] = {(*fixedUpgrades)[0], (*fixedUpgrades)[1], (*fixedUpgrades)[2]};
        BotMoves::SetUpgradeLevels(levels);
        buysUpgrades = false;
    }
}

void BotPlayer::FindLevelObjects() { fader = engine::FindObjectOfType<SceneFaderContoller>(); }

void BotPlayer::GameC_OnLevelLoaded(int) {
    FindLevelObjects();
    phase = Phase::WaitLevel;
    phaseStart = engine::Time::UnscaledTime();
    shopTaps = 0;
}

void BotPlayer::GameC_OnLevelEnd(bool playerWin) {
    if (playerWin) ++wins;
    phase = playerWin ? Phase::WinScreen : Phase::LoseScreen;
    phaseStart = engine::Time::UnscaledTime();
}

bool BotPlayer::LevelReady() const {
    const LevelController* level = LevelController::Instance();
    if (!level || !level->HasStarted() || !level->Slingshot()) return false;
    // As a search by type would: a disabled fader blocks nothing.
    if (const SceneFaderContoller* cover = fader.Get(); cover && cover->IsActiveAndEnabled() && cover->IsInputBlocked())
        return false;
    return true;
}

void BotPlayer::Update() {
    switch (phase) {
        case Phase::WaitLevel:
            if (LevelReady()) {
                phase = buysUpgrades ? Phase::Shop : Phase::Press;
                phaseStart = engine::Time::UnscaledTime();
            }
            break;
        case Phase::Shop: Shop(); break;
        case Phase::Press: Press(); break;
        case Phase::Aim: Aim(); break;
        case Phase::Rolling: Rolling(); break;
        case Phase::WinScreen: WinScreen(); break;
        case Phase::LoseScreen: LoseScreen(); break;
    }
}

void BotPlayer::Shop() {
    // One purchase per few frames, so each button has refreshed before the next decision.
    const double now = engine::Time::UnscaledTime();
    if (now - lastTap < 0.25) return;
    // The cap bounds the shop phase even if taps have no effect and the same button keeps being
    // offered.
    if (shopTaps < 60) {
        if (const auto target = BotMoves::UpgradeToBuy()) {
            ++shopTaps;
            TapAt(*target);
            return;
        }
    }
    // Reached when nothing can be bought or the cap is hit. The new start time makes Press count
    // its delay from here.
    phase = Phase::Press;
    phaseStart = now;
}

void BotPlayer::Press() {
    // A short look at the level first, as a person would.
    if (engine::Time::UnscaledTime() - phaseStart < 0.4) return;
    // Aim drags on from this point and releases at its last position, so it is kept between
    // frames.
    finger = AimHome();
    engine::InputPump::Current().Push(engine::InputEvent::PointerDownAt(finger));
    heldFrames = 0;
    phase = Phase::Aim;
}

void BotPlayer::Aim() {
    ++heldFrames;
    const LevelController* level = LevelController::Instance();
    const Slingshot* slingshot = level ? level->Slingshot() : nullptr;
    if (!slingshot || !slingshot->FirePoint()) {
        engine::InputPump::Current().Push(engine::InputEvent::PointerUpAt(finger));
        phase = Phase::Rolling;
        return;
    }

    // Turn toward the nearest car ahead (or the fixed aim): the drag moves the aim, so steer by the error.
    const float error = fixedAim ? BotMoves::AimErrorTo(*fixedAim, *slingshot) : BotMoves::AimError(*level, *slingshot);
    if (std::abs(error) > aimTolerance) {
        finger.x += error > 0.0f ? aimStep : -aimStep;
        finger.x = glm::clamp(finger.x, 10.0f, engine::Screen::Width() - 10.0f);
        engine::InputPump::Current().Push(engine::InputEvent::PointerMoveTo(finger));
    }

    const float ceiling = slingshot->CurrentMaxForcePower();
    const float pull = ceiling > 0.0f ? slingshot->LaunchPower() / ceiling : 0.0f;
    const bool aimed = std::abs(error) <= aimTolerance * 2.0f || heldFrames > 120;
    const bool lateEnough = heldFrames > 20;
    const bool gaveUp = heldFrames > 60 * 6;
    const float bandFrom = std::min(releaseAt, 1.0f - ReleaseWindow);
    const bool inBand = pull >= bandFrom && pull <= bandFrom + ReleaseWindow;
    if ((lateEnough && aimed && inBand) || gaveUp) {
        engine::InputPump::Current().Push(engine::InputEvent::PointerUpAt(finger));
        phase = Phase::Rolling;
        phaseStart = engine::Time::UnscaledTime();
    }
}

void BotPlayer::Rolling() {
    // The finish's tap-tap phase: quick taps anywhere on the game.
    if (tapInterval <= 0.0f || !BotMoves::TapPhaseActive()) return;
    const double now = engine::Time::UnscaledTime();
    // A hair of slack, so a rate that is a whole number of frames keeps it.
    if (now - lastTap < tapInterval - 1e-4) return;
    TapAt(AimHome());
}

void BotPlayer::WinScreen() {
    // The reward is saved as the screen shows. Like players, the bot watches the coins land on
    // one win and goes on while they still fly on the next, so runs see both orders.
    const bool watchesTheCoins = wins % 2 == 1;
    if (watchesTheCoins ? !BotMoves::RewardLanded() : !(BotMoves::RewardFlying() || BotMoves::RewardLanded())) return;
    if (engine::Time::UnscaledTime() - phaseStart < 0.5) return;
    const MenuUI* menu = MenuUI::Instance();
    const Norvex::UI::WinUI* win = menu ? menu->winUI.Get() : nullptr;
    const engine::Button* button = win ? win->continueButton.Get() : nullptr;
    const auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !button->IsInteractable()) return;
    phase = Phase::WaitLevel;
    TapAt(ScreenCentre(*rect));
}

void BotPlayer::LoseScreen() {
    // A look at what went wrong, then restart like a player (or, measuring, the next level).
    if (engine::Time::UnscaledTime() - phaseStart < 0.8) return;
    const MenuUI* menu = MenuUI::Instance();
    Norvex::UI::LoseUI* lose = menu ? menu->loseUI.Get() : nullptr;
    const engine::Button* button = lose ? lose->restartButton.Get() : nullptr;
    const auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (moveOnAfterLoss) {
        phase = Phase::WaitLevel;
        if (lose) lose->Hide();
        if (GameC* game = GameC::Instance()) game->NextLevel();
        return;
    }
    if (!rect || !button->IsInteractable()) return;
    phase = Phase::WaitLevel;
    TapAt(ScreenCentre(*rect));
}

void BotPlayer::TapAt(glm::vec2 at) {
    engine::InputPump& pump = engine::InputPump::Current();
    // The move comes first so the pointer is already at the target when it goes down, and down and
    // up share one point so the tap is not a drag.
    pump.Push(engine::InputEvent::PointerMoveTo(at));
    pump.Push(engine::InputEvent::PointerDownAt(at));
    pump.Push(engine::InputEvent::PointerUpAt(at));
    // Shop and Rolling both measure their pause between taps from this time.
    lastTap = engine::Time::UnscaledTime();
}
