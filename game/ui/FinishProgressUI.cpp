/*
 * Ties the tapping hint to the panel's show and hide and passes progress on as the bar's fill; a
 * missing bar or hint is skipped, and the panel still works.
 */
#include "game/ui/FinishProgressUI.h"


void FinishProgressUI::Start() {
    BaseCanvasGroupUI::Start();
    if (engine::UiImage* image = bar.Get())
        if (engine::RectTransform* rect = image->GetRectTransform()) baseWidth = rect->Size().x;
}

void FinishProgressUI::Show() {
    BaseCanvasGroupUI::Show();
    if (Norvex::UI::TutorialItem* hint = tutorial.Get()) hint->Play();
}

void FinishProgressUI::Hide() {
    BaseCanvasGroupUI::Hide();
    if (Norvex::UI::TutorialItem* hint = tutorial.Get()) hint->Stop();
}

void FinishProgressUI::SetProgress(float progress) {
    if (engine::UiImage* image = bar.Get()) image->SetFillAmount(progress);
}
