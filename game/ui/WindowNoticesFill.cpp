/*
 * Builds one canvas with three parts that start switched off: the card, the notice line and the
 * focus ring. The components that drive them sit on the canvas object, which stays active, and
 * hold references to the parts, so switching a part off does not switch off its driver. Each
 * driver gets its references right after it is added.
 */
#include "game/ui/WindowNoticesFill.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteMaker.h"
#include "engine/ui/UiImage.h"
#include "game/content/MainSceneScreens.h"
#include "game/content/MainSceneSettings.h"
#include "game/ui/GameControls.h"
#include "game/ui/GamePalette.h"
#include "game/ui/NoSaveNotice.h"
#include "game/ui/PauseCard.h"
#include "game/ui/build/UiBuilder.h"

namespace Palette = Norvex::UI::Palette;
using Norvex::UI::UiBuilder;

namespace {
// Over every screen, the scene fader's cover included.
constexpr int NoticeSortOrder = 200;
}  // namespace

void FillWindowNotices(const MainSceneScreens&, const MainSceneSettings& settings) {
    engine::Canvas* canvas = engine::Canvas::Create("WindowNotices");
    // 200 lies above the scene fader's 100, so the card and the notice stay visible while the
    // cover is drawn.
    canvas->SetSortOrder(NoticeSortOrder);
    engine::Transform* root = &canvas->GetTransform();

    engine::RectTransform* card = UiBuilder::Stretched("PauseCard", root);
    UiBuilder::Image(card, nullptr, Palette::Dim);
    // The title spans 105 to -5 around the plate's centre and the hint -30 to -110, so both fit
    // the plate's half height of 150 with a gap of 25 between them.
    engine::RectTransform* plate = UiBuilder::Centred("Plate", card, {0, 0}, {560, 300});
    UiBuilder::Image(plate, engine::SpriteMaker::RoundedRect(96, 96, 36), Palette::Plate);
    UiBuilder::Label(UiBuilder::Centred("Title", plate, {0, 50}, {520, 110}), "Paused", 84, Palette::Paper);
    UiBuilder::Label(UiBuilder::Centred("Hint", plate, {0, -70}, {520, 80}), "Tap or press any key to go on", 34,
                     Palette::Paper, engine::Alignment::MiddleCenter, false);
    auto* pause = canvas->GetGameObject().AddComponent<PauseCard>();
    pause->content = &card->GetGameObject();
    card->GetGameObject().SetActive(false);

    // Under the header and the coin counter, above the road: in view, over nothing a player presses.
    engine::RectTransform* notice = UiBuilder::Element("NoSaveNotice", root, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -250}, {640, 96});
    // The plate behind the notice takes no raycasts, so it does not catch presses meant for what
    // lies below.
    UiBuilder::Image(notice, engine::SpriteMaker::RoundedRect(64, 64, 24), Palette::Alarm)->SetRaycastTarget(false);
    engine::Text* noSaveText = UiBuilder::Label(UiBuilder::Stretched("Text", notice), NoSaveNotice::AnotherCopy, 28, Palette::Paper);
    auto* noSave = canvas->GetGameObject().AddComponent<NoSaveNotice>();
    noSave->content = &notice->GetGameObject();
    noSave->text = noSaveText;
    notice->GetGameObject().SetActive(false);

    engine::RectTransform* ring = UiBuilder::Centred("FocusRing", root, {0, 0}, {100, 100});
    engine::UiImage* ringImage = UiBuilder::Image(ring, engine::SpriteMaker::RoundedRect(96, 96, 30, {engine::Colors::Clear, 7, Palette::Gold}),
                                                  engine::Colors::White);
    // The ring is drawn around controls, so it must not take the presses aimed at them.
    ringImage->SetRaycastTarget(false);
    ring->GetGameObject().SetActive(false);
    auto* controls = canvas->GetGameObject().AddComponent<GameControls>();
    // The ring's 100 x 100 size is just a starting value; the controls receive its transform, not
    // only its image.
    controls->focusRing = ring;
    controls->fingerAnchor = settings.fingerAnchor;
    controls->aimSpeed = settings.aimSpeed;
}
