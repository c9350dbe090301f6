#pragma once
// The shared motion of a destruction icon: pop in with an elastic bounce while the plate
// fades to white, then slide down the column in steps. Real time throughout, so slow motion
// does not hold the icons back. The shrink at the end is the caller's (its ending differs).

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include "game/ui/CarBreakablePartUI.h"

struct CarBreakableSlideTiming {
    static constexpr float PopTime = 1.0f;
    static constexpr float PopFromScale = 0.25f;
    static constexpr int Steps = 12;
    static constexpr float StepDrop = 130.0f;
    static constexpr float StepTime = 0.15f;
    static constexpr float ShrinkTime = 0.3f;
};

/// Pops `icon` in (plate from `plateFrom` to white) and slides it down; ends after the last step's wait.
engine::Routine CarBreakableSlide(engine::Ref<CarBreakablePartUI> icon, engine::Color plateFrom);
