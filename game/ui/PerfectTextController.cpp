/*
 * Shows a random phrase with a pop, a tilt and a fade. Both public entry points meet in
 * ShowPerfectText, which resets the label, starts the tilt and runs the scale sequence beside it.
 * When the sequence ends it starts HideText, which waits, fades the label and switches its object
 * off.
 */
#include "game/ui/PerfectTextController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"

void PerfectTextController::Start() {
    if (engine::Text* label = perfectText.Get()) label->SetText("");
}

void PerfectTextController::ShowPerfect() {
    if (engine::ParticleSystem* effect = perfectEffect.Get()) effect->Play();
    ShowPerfectText(perfectTextContent);
    engine::Haptics::Light();
}

void PerfectTextController::ShowNormal() {
    ShowPerfectText(normalTextContent);
    engine::Haptics::Light();
}

void PerfectTextController::ShowPerfectText(const std::vector<std::string>& textContent) {
    if (!IsActiveAndEnabled()) return;
    engine::Text* label = perfectText.Get();
    if (!label || textContent.empty()) return;
    // HideText leaves the object inactive and the text faded out, so activity and alpha are both
    // restored before the label is used again.
    label->GetGameObject().SetActive(true);
    label->SetText(textContent[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(textContent.size())))]);
    label->SetAlpha(1.0f);
    Rotate();
    // The hide routine runs on after this call, so it gets a Ref it can test after each wait.
    engine::Ref<engine::Text> text(label);
    engine::Transform& transform = label->GetTransform();
    engine::Tween::NewSequence()
        .Append(engine::Tween::Scale(transform, jumpScale, jumpSpeed))
        .Append(engine::Tween::Scale(transform, 1.0f, jumpSpeed))
        .AppendCallback([this, text] { StartRoutine(HideText(text)); })
        .SetUpdate(true)
        .SetTarget(*this);
}

void PerfectTextController::Rotate() {
    engine::Text* label = perfectText.Get();
    if (!label) return;
    engine::Transform* transform = &label->GetTransform();
    // Each step reads the angles about x and y when it starts, so only the tilt changes.
    auto tiltTo = [transform](float z, float duration) {
        const glm::vec3 euler = transform->LocalEulerAngles();
        return engine::Tween::RotateLocal(*transform, {euler.x, euler.y, z}, duration, engine::RotateMode::Fast)
            .SetUpdate(true);
    };
    const float speed = rotateSpeed;
    const glm::vec2 secondRange = rightZRotate;
    // Each tilt starts in the completion of the one before, giving left, right, then upright. The
    // second angle is drawn only when the first tilt ends.
    tiltTo(GetRotateAngle(leftZRotate), speed).OnComplete([tiltTo, secondRange, speed] {
        tiltTo(GetRotateAngle(secondRange), speed).OnComplete([tiltTo, speed] { tiltTo(0.0f, speed); });
    });
}

engine::Routine PerfectTextController::HideText(engine::Ref<engine::Text> text) {
    co_await engine::WaitUnscaled(showTime);
    // Alpha drops by 0.1 a frame, about ten frames from 1.0; the label is tested again on each
    // pass because it may be gone by then.
    while (text && text->Color().a > 0.0f) {
        text->SetAlpha(text->Color().a - 0.1f);
        co_await engine::NextFrame();
    }
    if (text) text->GetGameObject().SetActive(false);
}

float PerfectTextController::GetRotateAngle(glm::vec2 angleRange) {
    return engine::Random::Range(angleRange.x, angleRange.y);
}
