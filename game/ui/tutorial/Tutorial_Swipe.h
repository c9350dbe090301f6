#pragma once
// A hand that swipes: it fades out sliding to one side, comes back in the middle and fades
// out sliding to the other side.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiImage.h"
#include "game/ui/tutorial/TutorialItem.h"

namespace Norvex::UI {

class Tutorial_Swipe : public TutorialItem {
public:
    engine::Ref<engine::UiImage> hand;
    /// Seconds of one cycle (both sides).
    float moveTime = 0.0f;

    /// Shows the hint; one cycle at once and again every moveTime.
    void Play() override;

private:
    engine::Routine Repeat();
    engine::Routine Cycle();
};

}  // namespace Norvex::UI
