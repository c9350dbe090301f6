/*
 * Loops one tween sequence that shrinks the hand and fades in the circle together, restarted from
 * the same pose by each Play and killed by Stop or destruction.
 */
#include "game/ui/tutorial/TapTapTutorial.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

namespace Norvex::UI {

void TapTapTutorial::Play() {
    TutorialItem::Play();
    sequence.Kill();
    sequence = engine::Tween::NewSequence();
    if (engine::GameObject* h = hand.Get()) {
        // Set back to full size because a killed beat can leave the hand part way, and the tween
        // starts from where it stands.
        h->GetTransform().SetLocalScale(glm::vec3(1.0f));
        sequence.Insert(0.0f, engine::Tween::Scale(h->GetTransform(), glm::vec3(0.9f), 0.1f));
    }
    if (engine::UiImage* c = circle.Get()) {
        engine::Color color = c->Color();
        color.a = 0.0f;
        c->SetColor(color);
        sequence.Insert(0.0f, engine::Tween::Fade(*c, 1.0f, 0.1f));
    }
    sequence.SetUpdate(true).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::OutCubic);
}

void TapTapTutorial::Stop() {
    TutorialItem::Stop();
    sequence.Kill();
}

void TapTapTutorial::OnDestroy() { sequence.Kill(); }

}  // namespace Norvex::UI
