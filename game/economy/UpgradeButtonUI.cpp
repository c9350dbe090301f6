#include "game/economy/UpgradeButtonUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/PlayerStats.h"
#include "game/core/SLS.h"
#include "game/ui/PopUpTextController.h"
#include "game/ui/TextFormat.h"

::UpgradeData* UpgradeButtonUI::UpgradeData() const {
    SaveLoadData* data = SLS::Data();
    return data ? &data->Game.Upgrades[upgradeType] : nullptr;
}

int UpgradeButtonUI::Coins() {
    SaveLoadData* data = SLS::Data();
    return data ? data->Game.Coins.Value() : 0;
}

void UpgradeButtonUI::Start() {
    if (engine::Button* clickable = button.Get()) clickable->onClick.Subscribe(this, &UpgradeButtonUI::OnButtonClicked);
    SaveLoadData* data = SLS::Data();
    ::UpgradeData* upgrade = UpgradeData();
    if (!data || !upgrade) return;
    Cost_OnValueChanged(upgrade->Cost.Value());
    Level_OnValueChanged(upgrade->Level.Value());
    Coins_OnValueChanged(data->Game.Coins.Value());
    // The buttons live as long as the screens, and the save tree as long as the run, so
    // these are never taken back; a destroyed button's handlers are skipped by the events.
    data->Game.Coins.OnValueChanged.Subscribe(this, &UpgradeButtonUI::Coins_OnValueChanged);
    upgrade->Level.OnValueChanged.Subscribe(this, &UpgradeButtonUI::Level_OnValueChanged);
    upgrade->Cost.OnValueChanged.Subscribe(this, &UpgradeButtonUI::Cost_OnValueChanged);
}

bool UpgradeButtonUI::IsMaxUpgradeLevel() const {
    const ::UpgradeData* upgrade = UpgradeData();
    return upgrade && upgrade->Level.Value() == PlayerStats::MaxUpgradeLevel;
}

void UpgradeButtonUI::Cost_OnValueChanged(int cost) {
    const bool atTop = IsMaxUpgradeLevel();
    if (engine::Text* label = costText.Get()) label->SetText(atTop ? std::string(MaxText) : std::to_string(cost));
    // The look is a function of the stored values alone, so the icons come back whenever
    // the upgrade is below the top level again (a cleared save).
    if (engine::UiImage* icon = upgradeIcon.Get()) icon->GetGameObject().SetActive(!atTop);
    if (engine::UiImage* icon = coinIcon.Get()) icon->GetGameObject().SetActive(!atTop);
    if (atTop) SetInteractable(false);
}

void UpgradeButtonUI::Level_OnValueChanged(int level) {
    const int shown = std::clamp(level + 1, 0, PlayerStats::MaxUpgradeLevel);
    if (engine::Text* label = levelText.Get())
        label->SetText(Norvex::UI::FormatText(LevelTextFormat, {std::to_string(shown)}));
}

void UpgradeButtonUI::Coins_OnValueChanged(int coins) {
    if (IsMaxUpgradeLevel()) {
        SetInteractable(false);
        return;
    }
    const ::UpgradeData* upgrade = UpgradeData();
    SetInteractable(upgrade && coins >= upgrade->Cost.Value());
}

void UpgradeButtonUI::SetInteractable(bool value) {
    for (const engine::Ref<engine::UiEffect>& effect : buttonEffects)
        if (engine::UiEffect* filter = effect.Get()) filter->SetEffectStrength(value ? 0.0f : DisabledEffectStrength);
    if (FloatingAnimationUI* floating = floatingAnimationUI.Get()) {
        if (value) floating->Play();
        else floating->Stop();
    }
}

void UpgradeButtonUI::OnButtonClicked() {
    SaveLoadData* data = SLS::Data();
    ::UpgradeData* upgrade = UpgradeData();
    if (!data || !upgrade || IsMaxUpgradeLevel()) return;
    StoredValue<int>& coins = data->Game.Coins;
    if (coins.Value() < upgrade->Cost.Value()) {
        OnPurchaseFailed.Raise();
        if (PopUpTextController* popUp = PopUpTextController::Instance())
            popUp->Show(NotEnoughMoneyText, GetTransform().Position());
        return;
    }
    // Coins first, then the level, then the price: a price listener that asks whether the
    // top level is reached already sees the new level.
    coins.SetValue(coins.Value() - upgrade->Cost.Value());
    upgrade->Level.SetValue(upgrade->Level.Value() + 1);
    upgrade->Cost.SetValue(upgrade->Cost.Value() + CostStep);
    OnPurchaseSuccessful.Raise(upgradeType);
    OnAnyPurchaseSuccessful.Raise(upgradeType);
    // The balance listeners ran before the price changed; judge this button again.
    Coins_OnValueChanged(coins.Value());
}
