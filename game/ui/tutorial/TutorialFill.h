#pragma once
// The hints in the main scene: the press-and-drag hand over the road of the first level until
// the player first touches the screen, and the tapping hand on the finish's tap-tap bar.

#include "game/content/MainSceneScreens.h"
#include "game/content/MainSceneSettings.h"

namespace Norvex::UI {
class TapTapTutorial;
class TutorialController;
}  // namespace Norvex::UI

/// Both hints in their places; runs after the finish bar's fill.
void FillTutorials(const MainSceneScreens& screens, const MainSceneSettings& settings);

/// The hint controller with the first level's press-and-drag hand, under `parent`.
Norvex::UI::TutorialController* BuildFirstLevelTutorial(engine::Transform* parent);
/// The tapping hand inside `panel`'s content, played by the panel while it is shown.
Norvex::UI::TapTapTutorial* BuildTapTapTutorial(class FinishProgressUI& panel);
