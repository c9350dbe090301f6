/*
 * Subscribes in two steps, first to the end of the controller's setup and from there to the level
 * end, whose result picks the screen to show.
 */
#include "game/ui/MenuUI.h"

#include "game/core/GameC.h"
#include "game/ui/LoseUI.h"
#include "game/ui/WinUI.h"

void MenuUI::Start() {
    if (GameC* game = GameC::Instance()) game->OnInitCompleted.Subscribe(this, &MenuUI::Init);
}

void MenuUI::Init() {
    if (GameC* game = GameC::Instance()) game->OnLevelEnd.Subscribe(this, &MenuUI::OnLevelEnd);
}

void MenuUI::OnLevelEnd(bool playerWon) {
    if (playerWon) {
        if (Norvex::UI::WinUI* win = winUI.Get()) win->Show();
    } else if (Norvex::UI::LoseUI* lose = loseUI.Get()) {
        lose->Show();
    }
}
