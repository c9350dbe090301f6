/*
 * Turns an existing screen rectangle into the power bar and wires its images into the panel
 * component that shows them. The parts are nested: frame and track lie in the content, fill and
 * marker in the track, so both measure their heights from the same rectangle.
 */
#include "game/gameplay/launch/PullPowerBarBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/ui/GameSprites.h"
#include "game/ui/build/UiBuilder.h"

namespace {

using Norvex::UI::UiBuilder;

engine::UiImage* Plain(engine::RectTransform* rect, const std::shared_ptr<engine::Sprite>& sprite, engine::Color color) {
    engine::UiImage* image = UiBuilder::Image(rect, sprite, color);
    // The bar shows, it never takes the finger: a press over it still aims.
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

PullPowerProgressUI* BuildPullPowerBar(engine::RectTransform* place, const PullPowerBarSetup& setup) {
    if (!place) return nullptr;
    // One number serves as anchor and pivot, so the bar's outer edge is what the offset moves. By
    // default side is 1 and x is -28, which puts the bar 28 to 92 units in from the right edge.
    const float side = setup.leftSide ? 0.0f : 1.0f;
    place->SetAnchors({side, 0.5f}, {side, 0.5f});
    place->SetPivot({side, 0.5f});
    place->SetAnchoredPosition({setup.leftSide ? setup.offset.x : -setup.offset.x, setup.offset.y});
    place->SetSizeDelta(setup.size);

    engine::GameObject& panelObject = place->GetGameObject();
    auto* group = panelObject.AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    auto* panel = panelObject.AddComponent<PullPowerProgressUI>();
    panel->hideOnInit = true;
    panel->unscaledTime = true;
    panel->fadeTime = setup.fadeTime;
    panel->canvasGroup = group;

    engine::RectTransform* content = UiBuilder::Stretched("Content", place);
    panel->content = &content->GetGameObject();
    Plain(UiBuilder::Stretched("Frame", content), Norvex::UI::GameSprites::Panel(), setup.frameColor);

    engine::RectTransform* track = UiBuilder::Stretched("Track", content);
    // On a stretched element a negative size delta is an inset: 64 x 560 with a 9 unit frame
    // leaves a 46 x 542 track.
    track->SetSizeDelta({-2.0f * setup.frameWidth, -2.0f * setup.frameWidth});
    panel->baseImage = Plain(track, nullptr, setup.trackColor);

    // The fill spans the track exactly, so a full pull reaches the marker exactly.
    engine::UiImage* bar = Plain(UiBuilder::Stretched("Bar", track), nullptr, setup.barColor);
    // Filling grows from the bottom, so an amount of 0.25 covers the lowest 135.5 of 542 units.
    bar->SetType(engine::ImageType::Filled);
    bar->SetFillMethod(engine::FillMethod::Vertical);
    bar->SetFillOrigin(engine::OriginVertical::Bottom);
    bar->SetFillAmount(0.0f);
    panel->barImage = bar;

    const float trackWidth = setup.size.x - 2.0f * setup.frameWidth;
    // Anchored at the track's bottom and raised by its full height, the marker is centred on the
    // line where a fill of 1 ends. By default it is 46 + 18 + 12 = 76 wide, 6 past the bar on each
    // side.
    engine::RectTransform* tip = UiBuilder::Element("MaxPowerTip", track, {0.5f, 0.0f}, {0.5f, 0.5f},
                                                    {0.0f, setup.size.y - 2.0f * setup.frameWidth},
                                                    {trackWidth + 2.0f * setup.frameWidth + 12.0f, setup.tipHeight});
    panel->maxPowerTipImage = Plain(tip, Norvex::UI::GameSprites::Panel(), setup.tipColor);
    return panel;
}
