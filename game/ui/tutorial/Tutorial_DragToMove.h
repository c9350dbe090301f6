#pragma once
// A hand that traces a figure eight, the steering gesture: it runs through the points of the
// curve whose lobes sit at the two marked centres.

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/tutorial/TutorialItem.h"

namespace Norvex::UI {

class Tutorial_DragToMove : public TutorialItem {
public:
    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::Transform> leftInfinityCenter;
    engine::Ref<engine::Transform> rightInfinityCenter;
    /// Seconds of one trip round the figure eight.
    float moveTime = 0.0f;

    /// Shows the hint and starts the hand round the curve.
    void Play() override;
    /// Ends the trip, puts the hand back at the middle of the curve and hides the hint, so
    /// the next play (the next level's) traces the same curve.
    void Stop() override;

private:
    engine::Routine Move();

    engine::Tweener step;
    glm::vec3 centre{0.0f};  // the hand's place when the trip in progress began
    bool tracing = false;
};

}  // namespace Norvex::UI
