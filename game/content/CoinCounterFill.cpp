/*
 * Fills the coin counter's place with a plate, an icon at the left and right-aligned text, and
 * does nothing when the screens have no such place.
 */
#include "game/content/CoinCounterFill.h"

#include "game/ui/GamePalette.h"
#include "game/ui/GameSprites.h"
#include "game/ui/build/UiBuilder.h"

void FillCoinCounter(const MainSceneScreens& screens, const MainSceneSettings&) {
    using Norvex::UI::UiBuilder;
    engine::RectTransform* place = screens.coinsPlace;
    if (!place) return;
    // Neither image is a raycast target, so they do not catch the pointer.
    UiBuilder::Image(place, Norvex::UI::GameSprites::Panel(), Norvex::UI::Palette::Plate)->SetRaycastTarget(false);
    engine::RectTransform* icon = UiBuilder::Element("CoinImage", place, {0.0f, 0.5f}, {0.0f, 0.5f}, {8.0f, 0.0f}, {62.0f, 62.0f});
    UiBuilder::Image(icon, Norvex::UI::GameSprites::Coin(), engine::Colors::White)->SetRaycastTarget(false);
    engine::RectTransform* text = UiBuilder::Element("CoinsText", place, {1.0f, 0.5f}, {1.0f, 0.5f}, {-16.0f, 0.0f}, {124.0f, 70.0f});
    // Starts empty, since no balance is known here.
    UiBuilder::Label(text, "", 42.0f, Norvex::UI::Palette::Paper, engine::Alignment::MiddleRight);
}
