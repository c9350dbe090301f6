/*
 * Keeps the restart button usable only between Show and Hide, and passes a press on to the game
 * controller.
 */
#include "game/ui/LoseUI.h"

#include "engine/ui/Button.h"
#include "game/core/GameC.h"

namespace Norvex::UI {

void LoseUI::Init() {
    BaseCanvasGroupUI::Init();
    if (engine::Button* button = restartButton.Get()) button->onClick.Subscribe(this, &LoseUI::OnRestartButtonClicked);
}

void LoseUI::Show() {
    BaseCanvasGroupUI::Show();
    SetButtonInteractible(restartButton.Get(), true);
}

void LoseUI::Hide() {
    BaseCanvasGroupUI::Hide();
    SetButtonInteractible(restartButton.Get(), false);
}

void LoseUI::OnRestartButtonClicked() {
    // Hiding first switches the button off, so it is already disabled when the restart begins.
    Hide();
    if (GameC* game = GameC::Instance()) game->RestartLevel();
}

}  // namespace Norvex::UI
