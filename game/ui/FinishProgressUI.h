#pragma once
// The tap-tap bar of the finish: a fading panel whose filled bar shows how strong the final
// push will be. It is shown for the three seconds of tapping and hidden again at the push.
// While it is shown its tapping hint plays, so the player knows what to do.

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/ui/BaseCanvasGroupUI.h"
#include "game/ui/tutorial/TutorialItem.h"

class FinishProgressUI : public Norvex::UI::BaseCanvasGroupUI {
public:
    /// The power bar (a filled image); its fill amount is the shown progress.
    engine::Ref<engine::UiImage> bar;
    /// The tapping hint, played while the panel is shown (may be absent).
    engine::Ref<Norvex::UI::TutorialItem> tutorial;
    /// Where the words of the tapping hint sit; the hint is built around them.
    engine::Ref<engine::RectTransform> tapHint;
    /// Picture at the full end of the bar; only placed, never driven.
    engine::Ref<engine::UiImage> maxPowerTipImage;
    /// Width of the bar, recorded on the first frame.
    float baseWidth = 0.0f;

    /// Base first-frame step, then records the bar's width.
    void Start() override;
    /// Base show, then the tapping hint plays.
    void Show() override;
    /// Base hide, then the tapping hint stops.
    void Hide() override;
    /// Sets the bar's fill amount to `progress` (0..1).
    void SetProgress(float progress);
};
