/*
 * Each tap runs Press and Flash side by side: Press scales the hand down and back, while Flash
 * waits, then brings the circle up and lets it fade. Repeat starts the pair and waits out the
 * whole period before the next tap.
 */
#include "game/ui/tutorial/Tutorial_TapToPlay.h"

#include <glm/glm.hpp>

#include "game/ui/tutorial/TutorialSteps.h"

namespace Norvex::UI {

using TutorialSteps::Step;

namespace {

void SetAlpha(const engine::Ref<engine::UiImage>& image, float alpha) {
    if (engine::UiImage* i = image.Get()) {
        engine::Color color = i->Color();
        color.a = alpha;
        i->SetColor(color);
    }
}

}  // namespace

void Tutorial_TapToPlay::Play() {
    TutorialItem::Play();
    // Flash takes the circle's current alpha as its resting value, so one left half lit by an
    // interrupted play must be cleared first.
    if (engine::UiImage* c = circle.Get()) c->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    StopAllRoutines();
    StartRoutine(Repeat());
}

engine::Routine Tutorial_TapToPlay::Repeat() {
    for (;;) {
        StartRoutine(Press());
        StartRoutine(Flash());
        co_await engine::WaitSeconds(2.0f * moveTime + interval);
    }
}

engine::Routine Tutorial_TapToPlay::Press() {
    engine::Ref<engine::RectTransform> target = hand;
    if (!target.Get()) co_return;
    const glm::vec3 from = target->LocalScale();
    const auto scale = [target](glm::vec3 a, glm::vec3 b) {
        return [target, a, b](float k) {
            if (engine::RectTransform* h = target.Get()) h->SetLocalScale(glm::mix(a, b, k));
        };
    };
    if (engine::RoutineHandle step = StartRoutine(Step(moveTime, true, scale(from, glm::vec3(0.9f))))) co_await step;
    if (engine::RoutineHandle step = StartRoutine(Step(moveTime, true, scale(glm::vec3(0.9f), from)))) co_await step;
}

engine::Routine Tutorial_TapToPlay::Flash() {
    engine::Ref<engine::UiImage> target = circle;
    if (!target.Get()) co_return;
    // The wait and the fade-in add up to one moveTime, so the circle turns opaque as the press
    // ends: with 0.45 seconds, 0.2925 plus 0.1575.
    co_await engine::WaitSeconds(0.65f * moveTime);
    // The circle may have gone during the wait.
    if (!target.Get()) co_return;
    const float start = target->Color().a;
    if (engine::RoutineHandle step = StartRoutine(Step(0.35f * moveTime, true, [target, start](float k) { SetAlpha(target, glm::mix(start, 1.0f, k)); })))
        co_await step;
    if (engine::RoutineHandle step = StartRoutine(Step(0.35f * moveTime, true, [target, start](float k) { SetAlpha(target, glm::mix(1.0f, start, k)); })))
        co_await step;
}

}  // namespace Norvex::UI
