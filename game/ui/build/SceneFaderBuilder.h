#pragma once
// Builds the scene fader: a canvas drawn over every other one, its input block, and the
// cover animation chosen for the game, laid out for the screen size of the moment.

#include "game/ui/SceneFaderAnimationKind.h"
#include "game/ui/SceneFaderContoller.h"

namespace Norvex::UI {

/// Creates the fader canvas (covered, input blocked) with an animation of `kind` under it.
SceneFaderContoller* BuildSceneFader(SceneFaderAnimationKind kind);

}  // namespace Norvex::UI
