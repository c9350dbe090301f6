/*
 * Runs one message at a time on a single label: Show puts the label in place, makes it opaque and
 * starts a sequence that moves it and fades it out. The sequence handle outlives each call, so the
 * next Show can stop the old animation.
 */
#include "game/ui/PopUpTextController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

void PopUpTextController::Awake() {
    MonoSingleton::Awake();
    if (!popUpText) popUpText = GetGameObject().GetComponentInChildren<engine::Text>(true);
}

void PopUpTextController::Start() {
    if (engine::Text* label = popUpText.Get()) label->SetAlpha(0.0f);
}

void PopUpTextController::Show(const std::string& text, glm::vec3 position) {
    engine::Text* label = popUpText.Get();
    if (!label) return;
    label->SetText(text);
    // Stopped before the position and alpha are set, so the old tweens cannot overwrite the new
    // start values.
    sequence.Kill();
    engine::Transform& transform = label->GetTransform();
    transform.SetPosition(position);
    label->SetAlpha(1.0f);
    sequence = engine::Tween::NewSequence();
    // With the default timings the move ends at 0.25 s, the fade starts at 0.5 s and the label is
    // clear at 1.0 s.
    sequence.Append(engine::Tween::Move(transform, position + moveOffset, moveDuration).SetEase(engine::Ease::OutCubic))
        .Insert(fadeDelay, engine::Tween::Fade(*label, 0.0f, fadeDuration).SetEase(engine::Ease::OutCubic))
        .SetUpdate(true)
        .SetTarget(*this);
}
