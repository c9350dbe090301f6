/*
 * Drives a fill and a marker on the same bar: SetPower sets the fill directly, while SetMaxPower
 * turns a ratio into a height. Start must run before SetMaxPower, which uses the length and
 * rectangle stored there.
 */
#include "game/ui/PullPowerProgressUI.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"

void PullPowerProgressUI::Start() {
    BaseCanvasGroupUI::Start();
    // Takes the height, because the bar is vertical and the marker moves along y.
    if (engine::UiImage* base = baseImage.Get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&base->GetTransform())) maxBarWidth = rect->Size().y;
    if (engine::UiImage* tip = maxPowerTipImage.Get())
        maxPowerTipRectTransfrom = dynamic_cast<engine::RectTransform*>(&tip->GetTransform());
}

void PullPowerProgressUI::SetPower(float power) {
    if (engine::UiImage* bar = barImage.Get()) bar->SetFillAmount(power);
}

void PullPowerProgressUI::SetMaxPower(float current, float max) {
    // A ceiling of 0 would divide by zero; there is no power to mark then.
    const float share = max > 0.0f ? std::clamp(current / max, 0.0f, 1.0f) : 0.0f;
    // On a bar 200 units long, a ceiling of 3 out of 4 puts the marker at y = 150.
    if (engine::RectTransform* tip = maxPowerTipRectTransfrom.Get()) tip->SetAnchoredPosition({0.0f, maxBarWidth * share});
}

void PullPowerProgressUI::HideAtOnce() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0f);
    HideSilent();
}
