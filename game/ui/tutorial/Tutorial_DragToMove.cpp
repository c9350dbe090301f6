/*
 * Move computes the curve around the hand's current place, then tweens the hand from point to
 * point. Play and Stop share centre, which counts only while tracing is set.
 */
#include "game/ui/tutorial/Tutorial_DragToMove.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/tutorial/BernoulliLemniscate.h"

namespace Norvex::UI {

void Tutorial_DragToMove::Play() {
    TutorialItem::Play();
    StopAllRoutines();
    step.Kill();
    if (engine::Transform* h = hand.Get()) {
        // A replay without a Stop finds the hand somewhere on the curve; it goes back first, or
        // the figure would drift.
        if (tracing) h->SetLocalPosition(centre);
        centre = h->LocalPosition();
        tracing = true;
    }
    StartRoutine(Move());
}

void Tutorial_DragToMove::Stop() {
    StopAllRoutines();
    step.Kill();
    if (engine::Transform* h = hand.Get(); h && tracing) h->SetLocalPosition(centre);
    tracing = false;
    TutorialItem::Stop();
}

engine::Routine Tutorial_DragToMove::Move() {
    engine::Transform* h = hand.Get();
    engine::Transform* left = leftInfinityCenter.Get();
    engine::Transform* right = rightInfinityCenter.Get();
    if (!h || !left || !right) co_return;
    // Half the distance between the marks: with them at x -32 and 32 it is 32.
    const float focus = glm::distance(left->LocalPosition(), right->LocalPosition()) * 0.5f;
    const std::vector<glm::vec2> points = BernoulliLemniscate::GeneratePoint(glm::vec2(h->LocalPosition()), focus);
    const float stepTime = moveTime / static_cast<float>(points.size());
    while (GetGameObject().ActiveInHierarchy()) {
        for (glm::vec2 point : points) {
            if (engine::Transform* t = hand.Get()) step = engine::Tween::MoveLocal(*t, glm::vec3(point, 0.0f), stepTime).SetEase(engine::Ease::Linear);
            co_await engine::WaitSeconds(stepTime);
        }
        // Yields once a round, so the loop still suspends if there are no points.
        co_await engine::NextFrame();
    }
}

}  // namespace Norvex::UI
