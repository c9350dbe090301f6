#pragma once
// The upgrade menu: a fading panel of upgrade buttons along the bottom of the screen, shown
// while a level loads from a given level number on (the first touch hides it again), that
// hands every purchase to the level's upgrade controller.

#include <vector>

#include "engine/core/Object.h"
#include "game/core/UpgradeType.h"
#include "game/economy/UpgradeButtonUI.h"
#include "game/ui/BaseCanvasGroupUI.h"

class UpgradeMenuUI : public Norvex::UI::BaseCanvasGroupUI {
public:
    /// The buttons of the panel.
    std::vector<engine::Ref<UpgradeButtonUI>> upgradeButtonUIs;
    /// First level number at which the panel is shown.
    int showFromLevel = 2;

    /// Base first-frame step, then listens to every button's purchases and to level loading.
    void Start() override;
    /// Base show (fade in); remembered for IsShown.
    void Show() override;
    /// Base hide (fade out); remembered for IsShown.
    void Hide() override;
    /// Hides the panel below showFromLevel, shows it from there on.
    void OnLevelStartLoading(int level);
    /// Applies the purchase through the upgrade controller.
    void UpgradeMenuUI_OnPurchased(UpgradeType upgradeType);

    /// True while the panel is on screen and takes presses (shown, not fading out).
    bool IsShown() const;
    /// The button of `upgradeType`, or nullptr.
    UpgradeButtonUI* ButtonFor(UpgradeType upgradeType) const;
    /// Of the buttons the balance can pay now, the one whose upgrade has the lowest level
    /// (ties: the first in the panel, Mass, Power, Size); nullptr when none can be bought.
    UpgradeButtonUI* LeastBoughtAffordable() const;
    /// Of the buttons below the top level, the one with the lowest price (ties: the first in
    /// the panel), affordable or not; nullptr when every upgrade is at the top.
    UpgradeButtonUI* Cheapest() const;

private:
    bool shown = false;
};
