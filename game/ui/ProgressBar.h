#pragma once
// A bar that fills toward a progress with a short tween and a label that says how far it is
// ("50 %" with the default format, or "3/5" with a format of two placeholders).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Norvex::UI {

class ProgressBar : public engine::Component {
public:
    /// The filled image that shows the progress.
    engine::Ref<engine::UiImage> bar;
    /// The label.
    engine::Ref<engine::Text> text;
    /// How the label reads.
    std::string format = "{0} %";
    /// Seconds of the fill tween.
    float fillDuration = 0.25f;

    /// Fills to `progress` (0..1); the label shows progress x 100.
    void SetProgress(float progress);
    /// Fills to current / count; the label shows both numbers.
    void SetProgress(int current, int count);
    /// SetProgress(0).
    void ResetProgress();

private:
    void FillTo(float amount);
};

}  // namespace Norvex::UI
