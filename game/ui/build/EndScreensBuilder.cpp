/*
 * Assembles the win and lose screens from the same pieces: a fading holder, a centred card, a
 * title at its top and a wide button at its bottom. The builders only create objects and fill in
 * the screens' references; the win screen subscribes to its button later, in its own Init, so the
 * references must be set before that runs.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/GamePalette.h"
#include "game/ui/GameSprites.h"
#include "game/ui/StarsUI.h"
#include "game/ui/build/ScreenBuilders.h"
#include "game/ui/build/UiBuilder.h"

namespace Norvex::UI {

namespace {

// A screen that fades through its canvas group on real time and hides when the game starts.
template <class Screen>
Screen* FadingScreen(const char* name, engine::Transform* parent, engine::RectTransform*& content) {
    // The holder carries the canvas group and the screen component, while everything visible goes
    // into a child. Switching `content` off therefore leaves the component's own object active.
    // The child is also handed back through the reference parameter for the caller to fill.
    engine::RectTransform* holder = UiBuilder::Stretched(name, parent);
    holder->GetGameObject().AddComponent<engine::CanvasGroup>();
    auto* screen = holder->GetGameObject().AddComponent<Screen>();
    screen->hideOnInit = true;
    screen->unscaledTime = true;
    screen->fadeTime = 0.35f;
    content = UiBuilder::Stretched("Content", holder);
    screen->content = &content->GetGameObject();
    return screen;
}

engine::RectTransform* Card(engine::RectTransform* content, float height) {
    engine::RectTransform* card = UiBuilder::Centred("Card", content, {0.0f, 40.0f}, {600.0f, height});
    // Opaque, so nothing of the level behind (its labels, its effects) reads through it.
    UiBuilder::Image(card, GameSprites::Panel(), engine::WithAlpha(Palette::Plate, 1.0f));
    return card;
}

void Title(engine::RectTransform* card, const char* text, engine::Color color) {
    // Anchor and pivot are both at the top, so the title takes 36 to 126 units below the card's
    // edge whatever the card's height.
    engine::RectTransform* rect = UiBuilder::Element("Title", card, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -36.0f}, {560.0f, 90.0f});
    UiBuilder::Label(rect, text, 54.0f, color)->SetWrap(false);
}

engine::Button* WideButton(engine::RectTransform* card, const char* text, engine::Color color) {
    engine::RectTransform* rect = UiBuilder::Element("Button", card, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, {400.0f, 120.0f});
    engine::Button* button = UiBuilder::Button(rect, GameSprites::ButtonPlate(), color);
    engine::RectTransform* label = UiBuilder::Stretched("Label", rect);
    label->SetAnchoredPosition({0.0f, 4.0f});
    UiBuilder::Label(label, text, 52.0f, Palette::Paper);
    return button;
}

}  // namespace

WinUI* BuildWinScreen(engine::Transform* parent, engine::ParticleSystem* effect) {
    engine::RectTransform* content = nullptr;
    auto* win = FadingScreen<WinUI>("WinUI", parent, content);
    // The height of 600 is used up closely: from the top, the title ends at 126, the stars take
    // 140 to 270, the reward place 270 to 390 and the button 440 to 560. A lower card would make
    // the reward place overlap the stars.
    engine::RectTransform* card = Card(content, 600.0f);
    Title(card, "LEVEL COMPLETE", Palette::Gold);

    engine::RectTransform* row = UiBuilder::Element("Stars", card, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -140.0f}, {420.0f, 130.0f});
    auto* stars = row->GetGameObject().AddComponent<StarsUI>();
    stars->starIcon = GameSprites::Star();
    stars->starBackgroundIcon = GameSprites::StarBackground();
    for (int i = 0; i < 3; ++i) {
        // The middle star stands 14 higher, which puts its top at 129, still just under the title.
        const float lift = i == 1 ? 14.0f : 0.0f;
        engine::RectTransform* star = UiBuilder::Element("Star", row, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                         {-135.0f + 135.0f * static_cast<float>(i), lift}, {124.0f, 124.0f});
        stars->stars.emplace_back(UiBuilder::Image(star, nullptr, Palette::Paper));
    }
    // The images were made without a sprite, so this gives them the empty look; it has to follow
    // the loop that fills the list.
    stars->SetCount(0);
    win->stars = stars;

    // Just an empty, named place; `rewardWinUI` stays unset here, and Show skips it while it is.
    UiBuilder::Element(RewardPlaceName, card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -30.0f}, {520.0f, 120.0f});
    win->continueButton = WideButton(card, "CONTINUE", Palette::Action);
    // Without an effect the list stays empty and PlayEffects does nothing.
    if (effect) win->effects.emplace_back(effect);
    return win;
}

LoseUI* BuildLoseScreen(engine::Transform* parent) {
    engine::RectTransform* content = nullptr;
    auto* lose = FadingScreen<LoseUI>("LoseUI", parent, content);
    engine::RectTransform* card = Card(content, 380.0f);
    Title(card, "LEVEL FAILED", Palette::Alarm);
    lose->restartButton = WideButton(card, "RESTART", Palette::Round);
    return lose;
}

}  // namespace Norvex::UI
