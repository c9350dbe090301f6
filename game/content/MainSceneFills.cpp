#include "game/content/MainSceneFills.h"

#include "game/content/FeatureFills.h"

const std::vector<MainSceneFill>& MainSceneFills() {
    // The camera rig first: the panels after it may look for the rig's components.
    static const std::vector<MainSceneFill> fills = {
        FillCameraRig, FillCoins, FillPullPower, FillUpgradeMenu, FillFinishProgress, FillReward,
    };
    return fills;
}
