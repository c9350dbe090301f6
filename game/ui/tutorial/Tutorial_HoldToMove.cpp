/*
 * Repeat starts a fresh Cycle at a fixed period, and Cycle awaits five timed steps in turn: press,
 * slide out, slide across, slide back, lift.
 */
#include "game/ui/tutorial/Tutorial_HoldToMove.h"

#include <glm/glm.hpp>

#include "game/ui/tutorial/TutorialSteps.h"

namespace Norvex::UI {

using TutorialSteps::Step;

void Tutorial_HoldToMove::Play() {
    TutorialItem::Play();
    StopAllRoutines();
    StartRoutine(Repeat());
}

engine::Routine Tutorial_HoldToMove::Repeat() {
    for (;;) {
        StartRoutine(Cycle());
        // The cycle is not awaited, so this wait covers its whole length plus the rest: with
        // pressTime 0.2, moveTime 0.7 and interval 0.4 the steps take 1.8 seconds and the wait is
        // 2.2.
        co_await engine::WaitSeconds(interval + 2.0f * moveTime + 2.0f * pressTime);
    }
}

engine::Routine Tutorial_HoldToMove::Cycle() {
    engine::Ref<engine::RectTransform> target = hand;
    if (!target.Get()) co_return;
    const auto scale = [target](glm::vec3 from, glm::vec3 to) {
        return [target, from, to](float k) {
            if (engine::RectTransform* h = target.Get()) h->SetLocalScale(glm::mix(from, to, k));
        };
    };
    const auto pivotX = [target](float from, float to) {
        return [target, from, to](float k) {
            if (engine::RectTransform* h = target.Get()) h->SetPivot({glm::mix(from, to, k), 0.5f});
        };
    };
    // Starts from the scale the hand has now, so a play cut short while pressed goes on without a
    // jump in size.
    if (engine::RoutineHandle step = StartRoutine(Step(pressTime, false, scale(target->LocalScale(), glm::vec3(0.8f)))))
        co_await step;
    if (engine::RoutineHandle step = StartRoutine(Step(moveTime * 0.5f, true, pivotX(0.5f, 0.0f)))) co_await step;
    if (engine::RoutineHandle step = StartRoutine(Step(moveTime, true, pivotX(0.0f, 1.0f)))) co_await step;
    if (engine::RoutineHandle step = StartRoutine(Step(moveTime * 0.5f, true, pivotX(1.0f, 0.5f)))) co_await step;
    if (engine::RoutineHandle step = StartRoutine(Step(pressTime, false, scale(glm::vec3(0.8f), glm::vec3(1.0f)))))
        co_await step;
}

}  // namespace Norvex::UI
