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
    /// Hides the panel below showFromLevel, shows it from there on.
    void OnLevelStartLoading(int level);
    /// Applies the purchase through the upgrade controller.
    void UpgradeMenuUI_OnPurchased(UpgradeType upgradeType);
};
