#pragma once
// The lose screen: fades in when a level is lost and offers a restart.

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/ui/BaseCanvasGroupUI.h"

namespace Norvex::UI {

class LoseUI : public BaseCanvasGroupUI {
public:
    /// Restarts the level.
    engine::Ref<engine::Button> restartButton;

    /// Base Init, then listens to the restart button.
    void Init() override;
    /// Base Show; restart button on.
    void Show() override;
    /// Base Hide; restart button off.
    void Hide() override;
    /// Hides the screen, then asks the game controller to restart the level.
    void OnRestartButtonClicked();
};

}  // namespace Norvex::UI
