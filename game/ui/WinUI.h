#pragma once
// The win screen: fades in when a level is won, shows the stars the level earned (the share
// of its cars wrecked), plays its celebration effects, starts the reward count and offers the
// button that goes on to the next level.

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/ui/BaseCanvasGroupUI.h"
#include "game/ui/StarsUI.h"

namespace Norvex::UI {

class WinUI : public BaseCanvasGroupUI {
public:
    /// Goes on to the next level.
    engine::Ref<engine::Button> continueButton;
    /// Played, in order, whenever the screen is shown.
    std::vector<engine::Ref<engine::ParticleSystem>> effects;
    /// The reward counter inside the screen (a panel of the reward feature; may be absent).
    engine::Ref<BaseUIBehaviour> rewardWinUI;
    /// The row of stars: the share of the level's cars wrecked (WinStars.h).
    engine::Ref<StarsUI> stars;

    /// The stars the level just won earns: its wrecked cars against all its cars.
    static int EarnedStars(int starCount);

    /// Base Init, then listens to the continue button.
    void Init() override;
    /// Base Show; the stars earned; continue button on; effects; the reward counter starts.
    void Show() override;
    /// Base Hide; continue button off.
    void Hide() override;
    /// Starts every effect, in list order.
    void PlayEffects();
    /// Hides the screen, then asks the game controller for the next level.
    void OnContinueButtonClicked();
};

}  // namespace Norvex::UI
