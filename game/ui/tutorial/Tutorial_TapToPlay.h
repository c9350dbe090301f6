#pragma once
// A hand that taps, with a circle flashing under its fingertip as it touches.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/ui/tutorial/TutorialItem.h"

namespace Norvex::UI {

class Tutorial_TapToPlay : public TutorialItem {
public:
    engine::Ref<engine::RectTransform> hand;
    engine::Ref<engine::UiImage> circle;
    /// Seconds of the press (and again of the lift).
    float moveTime = 0.0f;
    /// Seconds of rest between two taps.
    float interval = 0.0f;

    /// Shows the hint with the circle clear; a tap at once and again every 2 moveTime + interval.
    void Play() override;

private:
    engine::Routine Repeat();
    engine::Routine Press();
    engine::Routine Flash();
};

}  // namespace Norvex::UI
