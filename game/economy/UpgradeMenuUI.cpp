/*
 * Connects the upgrade menu to the game: purchases from its buttons are passed to the
 * UpgradeController, and each level load decides whether the menu is shown.
 */
#include "game/economy/UpgradeMenuUI.h"

#include "game/core/GameC.h"
#include "game/economy/UpgradeController.h"

void UpgradeMenuUI::Start() {
    BaseCanvasGroupUI::Start();
    for (const engine::Ref<UpgradeButtonUI>& handle : upgradeButtonUIs)
        if (UpgradeButtonUI* upgradeButton = handle.Get())
            upgradeButton->OnPurchaseSuccessful.Subscribe(this, &UpgradeMenuUI::UpgradeMenuUI_OnPurchased);
    if (GameC* game = GameC::Instance()) game->OnLevelStartLoading.Subscribe(this, &UpgradeMenuUI::OnLevelStartLoading);
}

void UpgradeMenuUI::OnLevelStartLoading(int level) {
    // The threshold level itself shows the menu: with showFromLevel at 2, level 1 hides it and
    // level 2 shows it.
    if (level < showFromLevel) Hide();
    else Show();
}

void UpgradeMenuUI::UpgradeMenuUI_OnPurchased(UpgradeType upgradeType) {
    if (UpgradeController* controller = UpgradeController::Instance()) controller->Upgrade(upgradeType);
}
