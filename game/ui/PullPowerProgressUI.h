#pragma once
// The launch power bar: a vertical bar whose fill is the power of the present moment of the
// pull, with a marker at the present power ceiling, so a full pull fills it up to the marker.
// It fades in at the first touch of a level and out at the release.

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/ui/BaseCanvasGroupUI.h"

class PullPowerProgressUI : public Norvex::UI::BaseCanvasGroupUI {
public:
    /// The bar's background; its height is the bar's full length.
    engine::Ref<engine::UiImage> baseImage;
    /// The filled image whose fill amount (0..1) is the present power.
    engine::Ref<engine::UiImage> barImage;
    /// The marker of the present power ceiling along the bar.
    engine::Ref<engine::UiImage> maxPowerTipImage;
    /// Full length of the bar in UI units, taken on the first frame.
    float maxBarWidth = 0.0f;
    /// The marker's layout rectangle, taken on the first frame.
    engine::Ref<engine::RectTransform> maxPowerTipRectTransfrom;

    /// The panel's first-frame step, then measures the bar and finds the marker's rectangle.
    void Start() override;

    /// Fills the bar to `power` (0..1 of the absolute ceiling).
    void SetPower(float power);
    /// Puts the marker at current / max of the bar's length (clamped to the bar; bottom when max is 0).
    void SetMaxPower(float current, float max);
    /// Transparent and hidden at once, without a fade.
    void HideAtOnce();
};
