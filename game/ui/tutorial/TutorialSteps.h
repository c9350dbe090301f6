#pragma once
// The one animation step every hint is made of: a value eased over scaled seconds, run as a
// routine of the hint so that hiding the hint ends it with the hint.

#include <functional>

#include "engine/core/Routine.h"
#include "game/core/CoroutineTemplate.h"

namespace Norvex::UI::TutorialSteps {

/// Passes the progress 0..1 (eased in and out when `easeInOut`) to `apply` over `time`.
/// Start it and await the handle as two steps, `if (RoutineHandle step = StartRoutine(Step(...)))
/// co_await step;`: a hint may be stopped while it waits, and a routine destroyed while it
/// waits inside an expression that still holds temporaries (the step, its action) frees them
/// twice with the compilers we build with.
inline engine::Routine Step(float time, bool easeInOut, std::function<void(float)> apply) {
    CoroutineTemplate::Settings settings;
    settings.curve = easeInOut ? CoroutineTemplate::EaseInOutCurve() : CoroutineTemplate::LinearCurve();
    return CoroutineTemplate::LerpCoroutine(time, std::move(apply), {}, settings);
}

}  // namespace Norvex::UI::TutorialSteps
