#include "game/ui/FinishProgressUI.h"

#include "engine/tween/TransformTweens.h"

void FinishProgressUI::Start() {
    BaseCanvasGroupUI::Start();
    if (engine::UiImage* image = bar.Get())
        if (engine::RectTransform* rect = image->GetRectTransform()) baseWidth = rect->Size().x;
}

void FinishProgressUI::Show() {
    BaseCanvasGroupUI::Show();
    StopHint();
    // Real time: the tapping happens in slow motion, and the hint must keep its beat.
    if (engine::RectTransform* hint = tapHint.Get())
        hintTween = engine::Tween::Scale(*hint, hintPulseScale, hintPulseTime * 0.5f)
                        .SetEase(engine::Ease::InOutSine)
                        .SetLoops(-1, engine::LoopType::Yoyo)
                        .SetUpdate(true);
}

void FinishProgressUI::Hide() {
    BaseCanvasGroupUI::Hide();
    StopHint();
}

void FinishProgressUI::SetProgress(float progress) {
    if (engine::UiImage* image = bar.Get()) image->SetFillAmount(progress);
}

void FinishProgressUI::StopHint() {
    hintTween.Kill();
    if (engine::RectTransform* hint = tapHint.Get()) hint->SetLocalScale(glm::vec3(1.0f));
}
