#include "game/ui/RateUsPopupUI.h"

#include <utility>

#include "game/core/GameC.h"
#include "game/core/LevelController.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/ui/GamePalette.h"
#include "game/ui/GameSprites.h"
#include "game/ui/build/UiBuilder.h"

namespace Norvex::UI {

void RateUsPopupUI::OnEnable() { ListenToEvents(); }

void RateUsPopupUI::Start() { ListenToEvents(); }

// An open prompt steps aside for the end-of-level screens and comes back with the next level.
void RateUsPopupUI::GameC_OnLevelEnd(bool) { SetCardShown(false); }

// Passes the flag instead of true, so a prompt that was closed or never opened stays hidden on a
// new level.
void RateUsPopupUI::GameC_OnLevelLoaded(int) { SetCardShown(open); }

void RateUsPopupUI::Update() {
    if (!open) return;
    const engine::GameObject* card = content.Get();
    if (!card || !card->ActiveSelf()) return;
    const LevelController* level = LevelController::Instance();
    const Wheel* wheel = level ? level->Wheel() : nullptr;
    if (wheel && wheel->GroundTouched()) SetCardShown(false);
}

void RateUsPopupUI::SetCardShown(bool shown) {
    if (engine::GameObject* card = content.Get()) card->SetActive(shown);
}

void RateUsPopupUI::ListenToEvents() {
    // A pair already listened to is not added twice.
    if (GameC* game = GameC::Instance()) {
        Listen(game->OnLevelEnd, &RateUsPopupUI::GameC_OnLevelEnd);
        Listen(game->OnLevelLoaded, &RateUsPopupUI::GameC_OnLevelLoaded);
    }
    // Both buttons share one handler, and the closing action gets no argument, so it cannot tell
    // which button was pressed.
    if (engine::Button* button = rateButton.Get()) Listen(button->onClick, &RateUsPopupUI::Close);
    if (engine::Button* button = laterButton.Get()) Listen(button->onClick, &RateUsPopupUI::Close);
}

// If the prompt is already open, the earlier closing action is dropped without being called.
void RateUsPopupUI::Open(std::function<void()> onClosed) {
    closed = std::move(onClosed);
    open = true;
    SetCardShown(true);
}

void RateUsPopupUI::Close() {
    // A second press, or a call while nothing is open, ends here, so the action cannot run twice.
    if (!open) return;
    open = false;
    SetCardShown(false);
    // Taken out first: the action may open the prompt again.
    std::function<void()> action = std::move(closed);
    // A moved-from std::function is valid but its content is unspecified, so it is emptied
    // explicitly.
    closed = nullptr;
    if (action) action();
}

namespace {

engine::Button* CardButton(engine::RectTransform* card, const char* name, const char* text, float x,
                           engine::Color color) {
    engine::RectTransform* rect = UiBuilder::Element(name, card, {0.5f, 0.0f}, {0.5f, 0.0f}, {x, 20.0f}, {230.0f, 84.0f});
    engine::Button* button = UiBuilder::Button(rect, GameSprites::ButtonPlate(), color);
    engine::RectTransform* label = UiBuilder::Stretched("Label", rect);
    label->SetAnchoredPosition({0.0f, 4.0f});
    UiBuilder::Label(label, text, 36.0f, Palette::Paper)->SetWrap(false);
    return button;
}

}  // namespace

RateUsPopupUI* BuildRateUsPopup(engine::Transform* parent) {
    // Below the level header, above the road and ending above the hints' captions: the middle
    // of the screen stays free for aiming and the captions never print over its buttons. It
    // keeps left of the power bar, whose top is the moment to let go.
    engine::RectTransform* holder = UiBuilder::Stretched("RateUsPopupUI", parent);
    auto* popup = holder->GetGameObject().AddComponent<RateUsPopupUI>();
    engine::RectTransform* card =
        UiBuilder::Element("Card", holder, {0.5f, 1.0f}, {0.5f, 1.0f}, {-70.0f, -236.0f}, {540.0f, 300.0f});
    UiBuilder::Image(card, GameSprites::Panel(), Palette::Plate);

    engine::RectTransform* title =
        UiBuilder::Element("Title", card, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -16.0f}, {510.0f, 60.0f});
    UiBuilder::Label(title, "ENJOYING THE RIDE?", 40.0f, Palette::Gold)->SetWrap(false);
    engine::RectTransform* line =
        UiBuilder::Element("Message", card, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -74.0f}, {510.0f, 44.0f});
    UiBuilder::Label(line, "Tell us with a rating!", 32.0f, Palette::Paper, engine::Alignment::MiddleCenter, false);

    engine::RectTransform* stars =
        UiBuilder::Element("Stars", card, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -120.0f}, {460.0f, 72.0f});
    for (int i = 0; i < 5; ++i) {
        engine::RectTransform* star = UiBuilder::Element("Star", stars, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                         {-184.0f + 92.0f * static_cast<float>(i), 0.0f}, {68.0f, 68.0f});
        UiBuilder::Image(star, GameSprites::Star(), Palette::Gold)->SetRaycastTarget(false);
    }

    popup->laterButton = CardButton(card, "LaterButton", "NOT NOW", -128.0f, Palette::Round);
    popup->rateButton = CardButton(card, "RateButton", "RATE", 128.0f, Palette::Action);
    popup->content = &card->GetGameObject();
    card->GetGameObject().SetActive(false);
    return popup;
}

}  // namespace Norvex::UI
