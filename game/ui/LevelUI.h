#pragma once
// The level header: the level the player is on and a restart button. The button is off
// while a level loads, so a restart can never be asked for in the middle of a load, and while
// the win screen shows: the win is paid and the saved level already is the next one.

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseUIBehaviour.h"

namespace Norvex::UI {

class LevelUI : public BaseUIBehaviour {
public:
    /// The label that shows the level.
    engine::Ref<engine::Text> levelText;
    /// How the level reads; {0} is the saved level number.
    std::string levelFormat = "Level {0}";
    /// Restarts the level.
    engine::Ref<engine::Button> restartButton;

    /// Base Init, then listens to the restart button, OnLevelLoaded, OnLevelStartLoading and OnLevelEnd.
    void Init() override;
    /// A won level makes the restart button non-interactable until the next level has loaded.
    void OnLevelEnd(bool playerWin);
    /// Makes the restart button non-interactable.
    void OnLevelStartLoading(int levelNumber);
    /// Makes the restart button interactable and refreshes the label.
    void OnLevelLoaded(int levelNumber);
    /// Shows the saved level number; the scene number passed in is not what the player sees.
    void SetLevel(int sceneNumber);
    /// Asks the game controller to restart the level.
    void OnRestartButtonClicked();
};

}  // namespace Norvex::UI
