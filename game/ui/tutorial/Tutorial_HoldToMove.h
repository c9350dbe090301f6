#pragma once
// A hand that presses, drags left and right and lets go: the press-and-drag of the launch.
// The drag is a shift of the hand's pivot, so the hand slides by up to half its width.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/tutorial/TutorialItem.h"

namespace Norvex::UI {

class Tutorial_HoldToMove : public TutorialItem {
public:
    engine::Ref<engine::RectTransform> hand;
    /// Seconds of the full drag from one side to the other.
    float moveTime = 0.0f;
    /// Seconds of the press and of the release.
    float pressTime = 0.0f;
    /// Seconds of rest between two cycles.
    float interval = 0.0f;

    /// Shows the hint; one cycle at once and again every interval + 2 moveTime + 2 pressTime.
    void Play() override;

private:
    engine::Routine Repeat();
    engine::Routine Cycle();
};

}  // namespace Norvex::UI
