/*
 * Shows one message at a time on a single shared label: each call sets the text, shifts the
 * position to fit the screen and starts a new drift-and-fade sequence.
 */
#include "game/ui/PopUpTextController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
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

float PopUpTextController::KeepOnScreen(engine::Text& label, float x) const {
    // The screen UI's world space is screen pixels.
    const float width = static_cast<float>(engine::Screen::Width());
    // Half the scaled text width plus the margin: 400 pixels at scale 1 give 216, so on a 1080
    // pixel screen x = 1000 becomes 864.
    const float half = 0.5f * label.PreferredSize().x * label.GetTransform().LossyScale().x + screenMargin;
    // A message wider than the screen is centred on it.
    if (width <= 2.0f * half) return 0.5f * width;
    // The return above keeps the lower bound below the upper one, as clamp requires.
    return std::clamp(x, half, width - half);
}

void PopUpTextController::Show(const std::string& text, glm::vec3 position) {
    engine::Text* label = popUpText.Get();
    if (!label) return;
    // Set before KeepOnScreen, which measures the label's current text.
    label->SetText(text);
    sequence.Kill();
    engine::Transform& transform = label->GetTransform();
    position.x = KeepOnScreen(*label, position.x);
    transform.SetPosition(position);
    label->SetAlpha(1.0f);
    sequence = engine::Tween::NewSequence();
    // With the default timings the drift ends at 0.25 s and the fade runs from 0.5 s to 1 s.
    sequence.Append(engine::Tween::Move(transform, position + moveOffset, moveDuration).SetEase(engine::Ease::OutCubic))
        .Insert(fadeDelay, engine::Tween::Fade(*label, 0.0f, fadeDuration).SetEase(engine::Ease::OutCubic))
        .SetUpdate(true)
        .SetTarget(*this);
}
