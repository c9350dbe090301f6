/*
 * Repeat starts a Cycle every moveTime, and Cycle runs two half-length steps that set the
 * picture's pivot and alpha together through Place.
 */
#include "game/ui/tutorial/Tutorial_Swipe.h"

#include "engine/ui/RectTransform.h"
#include "game/ui/tutorial/TutorialSteps.h"

namespace Norvex::UI {

namespace {

void Place(const engine::Ref<engine::UiImage>& hand, glm::vec2 pivot, float alpha) {
    engine::UiImage* image = hand.Get();
    if (!image) return;
    if (engine::RectTransform* rect = image->GetRectTransform()) rect->SetPivot(pivot);
    engine::Color color = image->Color();
    color.a = alpha;
    image->SetColor(color);
}

}  // namespace

void Tutorial_Swipe::Play() {
    TutorialItem::Play();
    StopAllRoutines();
    StartRoutine(Repeat());
}

engine::Routine Tutorial_Swipe::Repeat() {
    for (;;) {
        StartRoutine(Cycle());
        // Equal to the two halves of a cycle, so there is no rest between cycles.
        co_await engine::WaitSeconds(moveTime);
    }
}

engine::Routine Tutorial_Swipe::Cycle() {
    engine::Ref<engine::UiImage> target = hand;
    const auto outToOneSide = [target](float k) {
        // Runs from 1 to 0: at k 0.5 the pivot is 0.25 and the alpha 0.5.
        const float p = 1.0f - k;
        Place(target, {p * 0.5f, 0.5f}, p);
    };
    // Starts at pivot 0.5 with full alpha, so the picture reappears in the middle at once.
    const auto outToTheOther = [target](float p) { Place(target, {0.5f + p * 0.5f, 0.5f}, 1.0f - p); };
    if (engine::RoutineHandle step = StartRoutine(TutorialSteps::Step(moveTime * 0.5f, true, outToOneSide))) co_await step;
    if (engine::RoutineHandle step = StartRoutine(TutorialSteps::Step(moveTime * 0.5f, true, outToTheOther))) co_await step;
}

}  // namespace Norvex::UI
