#pragma once
// The hints in the main scene, shown again on every level: before the first touch a hand
// presses the road under "HOLD TO PULL"; while the finger holds, a held hand, a ring rising off
// its fingertip, "LET GO AT THE TOP!" and a marker circling the power bar's top say when to let
// go; in the finish the tapping hand on the tap-tap bar.

#include "game/content/MainSceneScreens.h"
#include "game/content/MainSceneSettings.h"

class PullPowerProgressUI;

namespace Norvex::UI {
class TapTapTutorial;
class TutorialController;
}  // namespace Norvex::UI

/// Both kinds of hint in their places; runs after the power bar's and the finish bar's fills.
void FillTutorials(const MainSceneScreens& screens, const MainSceneSettings& settings);

/// The hint controller with the launch's two steps under `parent` (the hold hint, then the
/// release hint); the release hint's marker circles `bar`'s top marker when a bar is given.
Norvex::UI::TutorialController* BuildLevelTutorial(engine::Transform* parent, PullPowerProgressUI* bar = nullptr);
/// The tapping hand inside `panel`'s content, played by the panel while it is shown.
Norvex::UI::TapTapTutorial* BuildTapTapTutorial(class FinishProgressUI& panel);
