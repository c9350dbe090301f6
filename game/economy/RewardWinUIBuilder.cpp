/*
 * Assembles the reward panel in code, adding the component to the place's own object and its
 * visuals under a stretched child. The labels and the icon are handed to the component, which
 * fills them once a reward is calculated.
 */
#include "game/economy/RewardWinUIBuilder.h"

#include "engine/core/GameObject.h"
#include "game/ui/GamePalette.h"
#include "game/ui/GameSprites.h"
#include "game/ui/build/UiBuilder.h"

RewardWinUI* BuildRewardWinUI(engine::RectTransform* place) {
    using Norvex::UI::GameSprites;
    using Norvex::UI::UiBuilder;
    namespace Palette = Norvex::UI::Palette;

    auto* reward = place->GetGameObject().AddComponent<RewardWinUI>();
    engine::RectTransform* content = UiBuilder::Stretched("Content", place);
    reward->content = &content->GetGameObject();

    engine::RectTransform* bubble = UiBuilder::Element("Multiplier", content, {0.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, 0.0f}, {170.0f, 96.0f});
    // The plate is decoration, so it lets pointer input through to whatever lies behind it.
    UiBuilder::Image(bubble, GameSprites::Panel(), Palette::Round)->SetRaycastTarget(false);
    // The starting text has the shape of BonusMultiplierFormat and stands until CalculateReward
    // replaces it.
    reward->bonusMultiplierText = UiBuilder::Label(UiBuilder::Stretched("Text", bubble), "x1.0", 52.0f, Palette::Paper);

    engine::RectTransform* coin = UiBuilder::Element("CoinImage", content, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {92.0f, 92.0f});
    UiBuilder::Image(coin, GameSprites::Coin(), engine::Colors::White)->SetRaycastTarget(false);
    reward->coinImage = coin;

    engine::RectTransform* amount = UiBuilder::Element("CoinReward", content, {1.0f, 0.5f}, {1.0f, 0.5f}, {-10.0f, 0.0f}, {200.0f, 96.0f});
    reward->coinRewardText = UiBuilder::Label(amount, "+0", 60.0f, Palette::Gold, engine::Alignment::MiddleLeft);
    // A reward of four or five digits shrinks to fit on one line rather than breaking in two.
    reward->coinRewardText->SetWrap(false);
    reward->coinRewardText->SetAutoSize(true);
    // The upper bound equals the label's own size of 60, so short amounts keep full size and long
    // ones shrink no further than 32.
    reward->coinRewardText->SetAutoSizeRange(32.0f, 60.0f);
    return reward;
}
