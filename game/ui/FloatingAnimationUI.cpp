/*
 * Loops the anchored position between its recorded value and zero, and eases it back when stopped.
 */
#include "game/ui/FloatingAnimationUI.h"

#include "engine/tween/UiTweens.h"
#include "game/core/Extensions.h"

void FloatingAnimationUI::Awake() {
    rectTransform = Extensions::GetRectTransform(*this);
    if (engine::RectTransform* rect = rectTransform.Get()) originAnchorPosition = rect->AnchoredPosition();
}

void FloatingAnimationUI::OnDestroy() { tween.Kill(); }

void FloatingAnimationUI::Play() {
    engine::RectTransform* rect = rectTransform.Get();
    if (!rect || tween.IsActive()) return;
    // One leg takes half of `duration`: at 1.0 that is 0.5 s out and 0.5 s back, repeated until
    // killed.
    tween = engine::Tween::AnchorPos(*rect, {0.0f, 0.0f}, duration / 2.0f).SetLoops(-1, engine::LoopType::Yoyo);
}

void FloatingAnimationUI::Stop() {
    tween.Kill();
    if (engine::RectTransform* rect = rectTransform.Get()) engine::Tween::AnchorPos(*rect, originAnchorPosition, 0.25f);
}
