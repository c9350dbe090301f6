#include "game/economy/UpgradeMenuUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameC.h"
#include "game/economy/UpgradeController.h"

void UpgradeMenuUI::Start() {
    BaseCanvasGroupUI::Start();
    for (const engine::Ref<UpgradeButtonUI>& handle : upgradeButtonUIs)
        if (UpgradeButtonUI* upgradeButton = handle.Get())
            upgradeButton->OnPurchaseSuccessful.Subscribe(this, &UpgradeMenuUI::UpgradeMenuUI_OnPurchased);
    if (GameC* game = GameC::Instance()) game->OnLevelStartLoading.Subscribe(this, &UpgradeMenuUI::OnLevelStartLoading);
}

void UpgradeMenuUI::Show() {
    BaseCanvasGroupUI::Show();
    shown = true;
}

void UpgradeMenuUI::Hide() {
    BaseCanvasGroupUI::Hide();
    shown = false;
}

void UpgradeMenuUI::OnLevelStartLoading(int level) {
    if (level < showFromLevel) Hide();
    else Show();
}

void UpgradeMenuUI::UpgradeMenuUI_OnPurchased(UpgradeType upgradeType) {
    if (UpgradeController* controller = UpgradeController::Instance()) controller->Upgrade(upgradeType);
}

bool UpgradeMenuUI::IsShown() const {
    const engine::GameObject* visible = content.Get();
    const engine::CanvasGroup* group = canvasGroup.Get();
    return shown && visible && visible->ActiveInHierarchy() && (!group || group->Alpha() > 0.0f);
}

UpgradeButtonUI* UpgradeMenuUI::ButtonFor(UpgradeType upgradeType) const {
    for (const engine::Ref<UpgradeButtonUI>& handle : upgradeButtonUIs)
        if (UpgradeButtonUI* upgradeButton = handle.Get(); upgradeButton && upgradeButton->upgradeType == upgradeType)
            return upgradeButton;
    return nullptr;
}

UpgradeButtonUI* UpgradeMenuUI::LeastBoughtAffordable() const {
    UpgradeButtonUI* best = nullptr;
    for (const engine::Ref<UpgradeButtonUI>& handle : upgradeButtonUIs) {
        UpgradeButtonUI* upgradeButton = handle.Get();
        if (upgradeButton && upgradeButton->CanAfford() && (!best || upgradeButton->Level() < best->Level()))
            best = upgradeButton;
    }
    return best;
}

UpgradeButtonUI* UpgradeMenuUI::Cheapest() const {
    UpgradeButtonUI* best = nullptr;
    for (const engine::Ref<UpgradeButtonUI>& handle : upgradeButtonUIs) {
        UpgradeButtonUI* upgradeButton = handle.Get();
        if (upgradeButton && !upgradeButton->IsMaxUpgradeLevel() && (!best || upgradeButton->Cost() < best->Cost()))
            best = upgradeButton;
    }
    return best;
}
