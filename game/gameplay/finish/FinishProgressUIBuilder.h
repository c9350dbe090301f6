#pragma once
// Builds the finish's tap-tap bar into its place: a "TAP!" hint over a framed power bar that
// fills from the left toward a star at its end.

#include "engine/ui/RectTransform.h"
#include "game/ui/FinishProgressUI.h"

/// The tap-tap bar filling `place` (hidden until the wheel enters a finish).
FinishProgressUI* BuildFinishProgressUI(engine::RectTransform* place);
