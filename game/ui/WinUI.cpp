/*
 * Adds a continue button, effects and a reward counter to the base show and hide behaviour. Init
 * has to run first, as the button's click is subscribed there.
 */
#include "game/ui/WinUI.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/core/GameC.h"

namespace Norvex::UI {

void WinUI::Init() {
    BaseCanvasGroupUI::Init();
    if (engine::Button* button = continueButton.Get())
        button->onClick.Subscribe(this, &WinUI::OnContinueButtonClicked);
}

void WinUI::Show() {
    BaseCanvasGroupUI::Show();
    SetButtonInteractible(continueButton.Get(), true);
    PlayEffects();
    // BuildWinScreen leaves this reference unset, so the counter is skipped until something else
    // fills it.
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
    // Also switches the button off before the controller is called.
    Hide();
    if (GameC* game = GameC::Instance()) game->NextLevel();
}

}  // namespace Norvex::UI
