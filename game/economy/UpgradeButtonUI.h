#pragma once
// One button of the upgrade menu: shows its upgrade's level and price, looks enabled or
// greyed by whether the player can pay, floats while affordable, and runs the purchase when
// pressed. Its look follows the coin balance, the level and the price whenever one changes.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffect.h"
#include "engine/ui/UiImage.h"
#include "game/core/SaveLoadData.h"
#include "game/core/UpgradeType.h"
#include "game/ui/FloatingAnimationUI.h"

class UpgradeButtonUI : public engine::Component {
public:
    /// Format of the level label.
    static constexpr const char* LevelTextFormat = "Level {0}";
    /// What the price label says at the top level.
    static constexpr const char* MaxText = "MAX";
    /// The message of a refused purchase.
    static constexpr const char* NotEnoughMoneyText = "Not Enough Money";
    /// Price added to an upgrade by each purchase.
    static constexpr int CostStep = 100;
    /// Effect strength that greys the button out when it cannot be bought.
    static constexpr float DisabledEffectStrength = 0.5f;

    /// The clickable button.
    engine::Ref<engine::Button> button;
    /// Shows the level.
    engine::Ref<engine::Text> levelText;
    /// Shows the price, or "MAX".
    engine::Ref<engine::Text> costText;
    /// Which upgrade this button buys.
    UpgradeType upgradeType = UpgradeType::Mass;
    /// The upgrade's icon, hidden at the top level.
    engine::Ref<engine::UiImage> upgradeIcon;
    /// The coin beside the price, hidden at the top level.
    engine::Ref<engine::UiImage> coinIcon;
    /// Filters of the button's graphics; their strength shows whether it can be bought.
    std::vector<engine::Ref<engine::UiEffect>> buttonEffects;
    /// Idle float played while the upgrade is affordable.
    engine::Ref<FloatingAnimationUI> floatingAnimationUI;

    /// Raised after a purchase has been made.
    engine::Event<UpgradeType> OnPurchaseSuccessful;
    /// Raised when a purchase is refused for lack of coins.
    engine::Event<> OnPurchaseFailed;
    /// Raised after every purchase of any button, with the upgrade bought (for run records).
    static inline engine::RunEvent<UpgradeType> OnAnyPurchaseSuccessful;

    /// The save record of this button's upgrade, looked up on every use (nullptr without a save system).
    ::UpgradeData* UpgradeData() const;

    /// Listens to the button, shows the present values, then follows coins, level and price.
    void Start() override;

    /// True when the upgrade is at the top level.
    bool IsMaxUpgradeLevel() const;
    /// The upgrade's level now (0 without a save system).
    int Level() const;
    /// The upgrade's price now (0 without a save system).
    int Cost() const;
    /// True when a press now would buy: below the top level and the balance pays the price.
    bool CanAfford() const;
    /// The middle of the clickable button in screen pixels (origin bottom-left, as the
    /// pointer reports it); valid after the canvas's layout pass.
    glm::vec2 ScreenPoint() const;
    /// Shows the price, or "MAX" with no icons and a greyed look at the top level.
    void Cost_OnValueChanged(int cost);
    /// Shows "Level n" with n = level + 1, at most the top level.
    void Level_OnValueChanged(int level);
    /// Looks enabled when `coins` pay the price (never at the top level).
    void Coins_OnValueChanged(int coins);
    /// Enabled look and floating, or greyed and still; the button stays clickable either way.
    void SetInteractable(bool value);
    /// The purchase: nothing at the top level; refused with a message when coins are short;
    /// otherwise pays, raises the level and the price, and tells the listeners.
    void OnButtonClicked();

private:
    static int Coins();
};
