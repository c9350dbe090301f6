/*
 * Covers the screen with bands whose fill amount runs between 0 and 1. Awake copies the bands from
 * the templates, FillRoutine animates them together with the caption, and SetAll sets the same end
 * states at once. Show and Hide differ only in the target value.
 */
#include "game/ui/FaderWaveAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/UiTweens.h"

void FaderWaveAnimation::Awake() {
    parts.clear();
    engine::VerticalLayoutGroup* parent = waveParrent.Get();
    if (!parent || waveTemplates.empty() || waveCount <= 0.0f) return;
    // Rounds up, so 4.2 makes 5 bands.
    const int count = static_cast<int>(std::ceil(waveCount));
    for (int i = 0; i < count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i) % waveTemplates.size();
        engine::UiImage* source = waveTemplates[k].Get();
        // An empty template makes no band for its turn, so `parts` can hold fewer than `count`.
        if (!source) continue;
        engine::GameObject* copy = engine::Instantiate(source->GetGameObject(), &parent->GetTransform());
        auto* wave = copy->GetComponent<engine::UiImage>();
        wave->SetType(engine::ImageType::Filled);
        wave->SetFillMethod(engine::FillMethod::Horizontal);
        // The side goes with the template, not the band: copies of templates 0 and 2 fill from the
        // right, those of 1 and 3 from the left. With two templates, neighbouring bands therefore
        // alternate.
        wave->SetFillOrigin(k % 2 == 0 ? engine::OriginHorizontal::Right : engine::OriginHorizontal::Left);
        parts.emplace_back(wave);
    }
}

void FaderWaveAnimation::Show(Callback callback) {
    StopAnimation();
    StartRoutine(FillRoutine(1.0f, std::move(callback)));
}

void FaderWaveAnimation::Hide(Callback callback) {
    StopAnimation();
    StartRoutine(FillRoutine(0.0f, std::move(callback)));
}

engine::Routine FaderWaveAnimation::FillRoutine(float target, Callback callback) {
    // All bands share one duration and a linear ease, so they advance at an even pace and finish
    // together.
    for (const engine::Ref<engine::UiImage>& part : parts)
        if (engine::UiImage* wave = part.Get())
            Track(engine::Tween::FillAmount(*wave, target, animationTime)).SetEase(engine::Ease::Linear);
    if (engine::CanvasGroup* caption = loadingText.Get()) Track(engine::Tween::Fade(*caption, target, animationTime));
    // Lasts as long as the tweens and doesn't depend on them, so the callback comes even without
    // bands or caption.
    co_await engine::WaitSeconds(animationTime);
    if (callback) callback();
}

// One value serves as both fill and alpha, as both run from 0 to 1.
void FaderWaveAnimation::SetAll(float fill) {
    for (const engine::Ref<engine::UiImage>& part : parts)
        if (engine::UiImage* wave = part.Get()) wave->SetFillAmount(fill);
    if (engine::CanvasGroup* caption = loadingText.Get()) caption->SetAlpha(fill);
}

void FaderWaveAnimation::ShowImmediately() {
    GetGameObject().SetActive(true);
    StopAnimation();
    SetAll(1.0f);
}

void FaderWaveAnimation::HideImmediately() {
    // Stopping comes first, or a running fill would overwrite the values set here.
    StopAnimation();
    SetAll(0.0f);
}
