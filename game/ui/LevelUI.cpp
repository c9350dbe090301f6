/*
 * Keeps the level header in step with the game controller's events: a load starting or a win
 * switches restart off, and a finished load switches it on and rewrites the label from the save.
 */
#include "game/ui/LevelUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameC.h"
#include "game/core/SLS.h"
#include "game/ui/TextFormat.h"

namespace Norvex::UI {

void LevelUI::Init() {
    BaseUIBehaviour::Init();
    if (engine::Button* button = restartButton.Get()) button->onClick.Subscribe(this, &LevelUI::OnRestartButtonClicked);
    // Without a controller at this moment the three subscriptions are skipped, and Init does not
    // retry.
    if (GameC* game = GameC::Instance()) {
        game->OnLevelLoaded.Subscribe(this, &LevelUI::OnLevelLoaded);
        game->OnLevelStartLoading.Subscribe(this, &LevelUI::OnLevelStartLoading);
        game->OnLevelEnd.Subscribe(this, &LevelUI::OnLevelEnd);
    }
}

// A loss leaves the button as it was, so the level can still be restarted.
void LevelUI::OnLevelEnd(bool playerWin) {
    if (playerWin) SetButtonInteractible(restartButton.Get(), false);
}

void LevelUI::OnLevelStartLoading(int) { SetButtonInteractible(restartButton.Get(), false); }

void LevelUI::OnLevelLoaded(int levelNumber) {
    SetButtonInteractible(restartButton.Get(), true);
    SetLevel(levelNumber);
}

// Without save data the label falls back to level 1.
void LevelUI::SetLevel(int) {
    const SaveLoadData* data = SLS::Data();
    const int level = data ? data->Game.Level.Value() : 1;
    if (engine::Text* label = levelText.Get()) label->SetText(FormatText(levelFormat, {std::to_string(level)}));
}

void LevelUI::OnRestartButtonClicked() {
    if (GameC* game = GameC::Instance()) game->RestartLevel();
}

}  // namespace Norvex::UI
