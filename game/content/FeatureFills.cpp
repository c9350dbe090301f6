/*
 * Builds each gameplay panel into the place the main scene reserved for it and stores the result
 * on the screen hub, where other code can reach it. Each function depends on the places and the
 * hub already being set in MainSceneScreens, and does nothing when one it needs is missing.
 * Settings matter just to the reward and the camera rig.
 */
#include "game/content/FeatureFills.h"

#include "engine/core/GameObject.h"
#include "game/economy/CoinAnimator.h"
#include "game/economy/RewardWinUIBuilder.h"
#include "game/economy/UpgradeMenuUIBuilder.h"
#include "game/gameplay/finish/FinishProgressUIBuilder.h"
#include "game/gameplay/launch/PullPowerBarBuilder.h"
#include "game/presentation/PresentationRigBuilder.h"
#include "game/ui/CoinsUI.h"
#include "game/ui/WinUI.h"

void FillCoins(const MainSceneScreens& screens, const MainSceneSettings&) {
    // Without the pools even the counter is left out, since counter and flight are built together.
    if (!screens.coinsPlace || !screens.menu || !screens.pools) return;
    Norvex::UI::CoinsUI* coins = Norvex::UI::BuildCoinsUI(*screens.coinsPlace);
    screens.menu->coinsUI = coins;
    // The coins of a reward burst fly from the middle of the screen onto the counter's coin.
    engine::RectTransform* icon = coins->CoinIcon();
    // A counter without an icon still gets its flight, aimed at the counter's whole place.
    BuildCoinAnimator(screens.menu->GetGameObject(), icon ? *icon : *screens.coinsPlace, *screens.pools);
}

void FillPullPower(const MainSceneScreens& screens, const MainSceneSettings&) {
    if (!screens.pullPowerPlace || !screens.menu) return;
    screens.menu->pullPowerProgressUI = BuildPullPowerBar(screens.pullPowerPlace);
}

void FillUpgradeMenu(const MainSceneScreens& screens, const MainSceneSettings&) {
    if (!screens.upgradeMenuPlace || !screens.menu) return;
    screens.menu->upgradeMenuUI = BuildUpgradeMenuUI(screens.upgradeMenuPlace);
}

void FillFinishProgress(const MainSceneScreens& screens, const MainSceneSettings&) {
    if (!screens.finishProgressPlace || !screens.menu) return;
    screens.menu->finishProgressUI = BuildFinishProgressUI(screens.finishProgressPlace);
}

void FillReward(const MainSceneScreens& screens, const MainSceneSettings& settings) {
    if (!screens.rewardPlace || !screens.menu) return;
    RewardWinUI* reward = BuildRewardWinUI(screens.rewardPlace);
    reward->levelReward = settings.levelReward;
    // The panel hangs on the win screen, not on the hub, so winUI has to be set before this runs
    // to be linked.
    if (Norvex::UI::WinUI* win = screens.menu->winUI.Get()) win->rewardWinUI = reward;
}

void FillCameraRig(const MainSceneScreens& screens, const MainSceneSettings& settings) {
    if (!screens.camera) return;
    BuildPresentationRig(*screens.camera, settings.presentation);
}
