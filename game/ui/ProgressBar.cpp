/*
 * Turns a fraction or a pair of counts into a fill tween and a formatted label; the label takes
 * the new value at once while the bar catches up over fillDuration.
 */
#include "game/ui/ProgressBar.h"

#include "engine/tween/UiTweens.h"
#include "game/ui/TextFormat.h"

namespace Norvex::UI {

void ProgressBar::SetProgress(float progress) {
    FillTo(progress);
    if (engine::Text* label = text.Get()) label->SetText(FormatText(format, {FormatNumber(progress * 100.0f)}));
}

void ProgressBar::SetProgress(int current, int count) {
    // Cast before dividing: 3 of 5 gives 0.6, where integer division would give 0.
    FillTo(static_cast<float>(current) / static_cast<float>(count));
    if (engine::Text* label = text.Get())
        label->SetText(FormatText(format, {std::to_string(current), std::to_string(count)}));
}

void ProgressBar::ResetProgress() { SetProgress(0.0f); }

void ProgressBar::FillTo(float amount) {
    if (engine::UiImage* image = bar.Get()) engine::Tween::FillAmount(*image, amount, fillDuration);
}

}  // namespace Norvex::UI
