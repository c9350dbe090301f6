/*
 * Keeps the list of feature fills, building it the first time it is asked for and handing out that
 * same list from then on.
 */
#include "game/content/MainSceneFills.h"

#include "game/audio/SoundFill.h"
#include "game/content/FeatureFills.h"
#include "game/content/LevelLooksFill.h"
#include "game/presentation/replay/CrashReplayFill.h"
#include "game/services/RateAndQualityFill.h"
#include "game/ui/CarBreakableUIFill.h"
#include "game/ui/WindowNoticesFill.h"
#include "game/ui/tutorial/TutorialFill.h"
#include "game/ui/qa/QAConsoleFill.h"

const std::vector<MainSceneFill>& MainSceneFills() {
    // The camera rig first: the panels after it may look for the rig's components.
    static const std::vector<MainSceneFill> fills = {
        FillCameraRig, FillCoins, FillPullPower, FillUpgradeMenu, FillFinishProgress, FillReward,
        FillLevelLooks,
        FillCarBreakableUI,
        FillRateAndQuality,
        FillTutorials,
        FillQAConsole,
        FillSound,
        FillCrashReplay,
        FillWindowNotices,
    };
    // The static inside the function is built once, even if several threads make the first call
    // together, so the reference returned here stays valid until the program's statics are
    // destroyed.
    return fills;
}
