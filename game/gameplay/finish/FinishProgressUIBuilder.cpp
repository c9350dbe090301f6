/*
 * Assembles the tap bar's element tree and hands the panel component the parts it works with. The
 * component and the canvas group sit on the given place itself, while everything drawn hangs under
 * one content child.
 */
#include "game/gameplay/finish/FinishProgressUIBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/GamePalette.h"
#include "game/ui/GameSprites.h"
#include "game/ui/build/UiBuilder.h"

FinishProgressUI* BuildFinishProgressUI(engine::RectTransform* place) {
    using Norvex::UI::GameSprites;
    using Norvex::UI::UiBuilder;
    namespace Palette = Norvex::UI::Palette;

    // Lets taps pass through the panel to whatever lies beneath it.
    place->GetGameObject().AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    auto* panel = place->GetGameObject().AddComponent<FinishProgressUI>();
    panel->hideOnInit = true;
    // Real time: the panel comes and goes in slow motion, inside the three real seconds of tapping.
    panel->unscaledTime = true;
    panel->fadeTime = 0.3f;
    engine::RectTransform* content = UiBuilder::Stretched("Content", place);
    panel->content = &content->GetGameObject();

    // Anchored to the top edge with its pivot at its own bottom, so the hint sits 14 units above
    // the bar.
    engine::RectTransform* hint = UiBuilder::Element("TapHint", content, {0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 14.0f}, {420.0f, 84.0f});
    UiBuilder::Label(hint, "TAP! TAP!", 68.0f, Palette::Paper)->SetWrap(false);
    panel->tapHint = hint;

    UiBuilder::Image(UiBuilder::Stretched("Frame", content), GameSprites::Panel(), Palette::Plate);
    engine::RectTransform* fill = UiBuilder::Stretched("Bar", content);
    // On a stretched rect a negative size delta shrinks it: 10 units on each side here, so a
    // 400-wide place gets a 380-wide bar inside its frame.
    fill->SetSizeDelta({-20.0f, -20.0f});
    engine::UiImage* bar = UiBuilder::Image(fill, nullptr, Palette::Gold);
    bar->SetType(engine::ImageType::Filled);
    bar->SetFillMethod(engine::FillMethod::Horizontal);
    bar->SetFillOrigin(engine::OriginHorizontal::Left);
    bar->SetFillAmount(0.0f);
    panel->bar = bar;

    // Centred on the right edge, where the fill ends, so half the star overhangs.
    engine::RectTransform* tip = UiBuilder::Element("MaxPowerTip", content, {1.0f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {88.0f, 88.0f});
    panel->maxPowerTipImage = UiBuilder::Image(tip, GameSprites::Star(), engine::Colors::White);
    return panel;
}
