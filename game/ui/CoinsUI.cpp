#include "game/ui/CoinsUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/SLS.h"
#include "game/core/SaturatedSum.h"
#include "game/ui/GamePalette.h"
#include "game/ui/GameSprites.h"
#include "game/ui/build/UiBuilder.h"

namespace Norvex::UI {

void CoinsUI::Init() {
    BaseUIBehaviour::Init();
    SaveLoadData* data = SLS::Data();
    if (!data) return;
    // A second Init leaves the one subscription as it is.
    untilDestroyed.Connect(data->Game.Coins.OnValueChanged, this, &CoinsUI::Coins_OnValueChanged);
    ShowBalance();
}

void CoinsUI::Coins_OnValueChanged(int) { ShowBalance(); }

void CoinsUI::HoldBack(int coins) { heldBack = SaturatedSum(heldBack, coins); }

void CoinsUI::Release(int coins) {
    heldBack = std::max(0, heldBack - coins);
    ShowBalance();
}

void CoinsUI::ShowBalance() {
    const SaveLoadData* data = SLS::Data();
    if (!data) return;
    const int balance = data->Game.Coins.Value();
    const int count = balance - std::clamp(heldBack, 0, std::max(balance, 0));
    // A change the counter does not show (coins joining while held back) does not pulse.
    if (count != shown) SetCoinsText(count);
}

void CoinsUI::SetCoinsText(int coinsCount) {
    shown = coinsCount;
    if (engine::Text* label = coinsText.Get()) label->SetText(std::to_string(coinsCount));
    scaleTween.Kill();
    // A change in the middle of a pulse starts the next one from the rest size at once.
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    scaleTween = engine::Tween::Scale(GetTransform(), 1.1f, 0.1f)
                     .From(1.0f)
                     .SetEase(engine::Ease::OutCubic)
                     .SetLoops(2, engine::LoopType::Yoyo)
                     .SetUpdate(true);
}

engine::RectTransform* CoinsUI::CoinIcon() const {
    const engine::UiImage* icon = coinImage.Get();
    return icon ? dynamic_cast<engine::RectTransform*>(&icon->GetTransform()) : nullptr;
}

CoinsUI* BuildCoinsUI(engine::RectTransform& place) {
    engine::RectTransform* counter = UiBuilder::Stretched("Counter", &place);
    counter->SetPivot({0.5f, 0.5f});
    auto* coins = counter->GetGameObject().AddComponent<CoinsUI>();
    engine::RectTransform* content = UiBuilder::Stretched("Content", counter);
    coins->content = &content->GetGameObject();
    UiBuilder::HudPlate(content);

    const float height = place.Size().y > 0.0f ? place.Size().y : 76.0f;
    const float iconSide = height - 14.0f;
    engine::RectTransform* icon =
        UiBuilder::Element("CoinImage", content, {0.0f, 0.5f}, {0.0f, 0.5f}, {8.0f, 0.0f}, {iconSide, iconSide});
    coins->coinImage = UiBuilder::Image(icon, GameSprites::Coin(), engine::Colors::White);
    coins->coinImage->SetRaycastTarget(false);

    engine::RectTransform* text = engine::RectTransform::Create("CoinsText", content);
    text->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    text->SetPivot({1.0f, 0.5f});
    // From just right of the icon to a small margin at the right edge.
    text->SetAnchoredPosition({-16.0f, 0.0f});
    text->SetSizeDelta({-(iconSide + 8.0f + 8.0f + 16.0f), -6.0f});
    coins->coinsText = UiBuilder::Label(text, "0", 42.0f, Palette::Paper, engine::Alignment::MiddleRight);
    return coins;
}

}  // namespace Norvex::UI
