/*
 * Turns the level's counters into stars and runs the win screen from Show to the press that leaves
 * it. Init has to run before a press can have any effect, since it subscribes the handler. A
 * missing star row, effect or reward counter is skipped.
 */
#include "game/ui/WinUI.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/core/GameC.h"
#include "game/core/LevelController.h"
#include "game/core/PlayerStats.h"
#include "game/ui/WinStars.h"

namespace Norvex::UI {

void WinUI::Init() {
    BaseCanvasGroupUI::Init();
    if (engine::Button* button = continueButton.Get())
        button->onClick.Subscribe(this, &WinUI::OnContinueButtonClicked);
}

// Wrecking 5 of 8 cars with 3 stars gives 15 / 8, so 1 star. Without a level the car count is 0,
// which earns every star.
int WinUI::EarnedStars(int starCount) {
    const LevelController* level = LevelController::Instance();
    const int cars = level ? static_cast<int>(level->Cars().size()) : 0;
    return StarsForWreckedCars(PlayerStats::CrashedCars, cars, starCount);
}

void WinUI::Show() {
    BaseCanvasGroupUI::Show();
    if (StarsUI* row = stars.Get()) row->SetCount(EarnedStars(static_cast<int>(row->stars.size())));
    SetButtonInteractible(continueButton.Get(), true);
    PlayEffects();
    if (BaseUIBehaviour* reward = rewardWinUI.Get()) reward->Show();
}

void WinUI::Hide() {
    BaseCanvasGroupUI::Hide();
    SetButtonInteractible(continueButton.Get(), false);
}

void WinUI::PlayEffects() {
    for (const engine::Ref<engine::ParticleSystem>& effect : effects)
        if (engine::ParticleSystem* system = effect.Get()) system->Play();
}

void WinUI::OnContinueButtonClicked() {
    // Hiding first turns the button off before the next level is requested.
    Hide();
    if (GameC* game = GameC::Instance()) game->NextLevel();
}

}  // namespace Norvex::UI
