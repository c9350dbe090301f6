// The screens of the main scene answering the level lifecycle: the header, the win and the
// lose screen, and the panels that hide when the game has started.

#include "ScreenTestSupport.h"
#include "engine/core/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/PlayerStats.h"
#include "game/core/PoolManager.h"
#include "game/core/SLS.h"
#include "game/core/SaveLoadSystem.h"
#include "game/economy/CoinAnimator.h"
#include "game/presentation/SlowmotionController.h"
#include "game/ui/LevelUI.h"
#include "game/ui/LoseUI.h"
#include "game/ui/MenuUI.h"
#include "game/ui/WinUI.h"

namespace screentest {
namespace {

using Norvex::UI::LevelUI;
using Norvex::UI::LoseUI;
using Norvex::UI::WinUI;

// These tests run the built main scene frame by frame, tap its buttons at their screen positions,
// and check the header, win and lose panels against the recorded lifecycle events and the saved
// data. Each test calls Build or StartPlaying before it touches a panel, because the accessors
// look the panels up through the MenuUI instance on every call. The event record grows over a
// whole test, so the load after a restart or a continue is awaited as the second OnLevelLoaded.
class MainScreens : public ScreenTest {
protected:
    LevelUI& Header() const { return *MenuUI::Instance()->levelUI; }
    WinUI& Win() const { return *MenuUI::Instance()->winUI; }
    LoseUI& Lose() const { return *MenuUI::Instance()->loseUI; }
    // Reads the content's own active flag, not its alpha, so a fully transparent panel still
    // counts as shown until its content is switched off.
    static bool Shown(const Norvex::UI::BaseUIBehaviour& panel) { return panel.content->ActiveSelf(); }
};

TEST_F(MainScreens, HeaderShowsTheSavedLevelNotTheSceneAndItsRestartIsOffWhileALevelLoads) {
    // Stored before Build, so the save is already there when the main scene starts and reads its
    // level.
    engine::Prefs::SetString(SaveLoadSystem::DataKey, R"({"Game":{"Level":{"Value":7}}})");
    Build();
    std::vector<bool> interactableWhileLoading;
    // Samples the button only in frames after the load has started and before it has ended. The
    // cap of 60 frames stops the loop if the load never finishes.
    for (int i = 0; i < 60 && Count("OnLevelLoaded") == 0; ++i) {
        Frames(1);
        if (Count("OnLevelStartLoading") == 1 && Count("OnLevelLoaded") == 0)
            interactableWhileLoading.push_back(Header().restartButton->Interactable());
    }
    // Scenes repeat after the last one: (7 - 1) % 3 + 1 = 1.
    ASSERT_EQ(Count("OnLevelLoaded(1)"), 1) << "level 7 of three level scenes plays scene 1";
    // Without a sample the count of zero below would pass while proving nothing.
    ASSERT_FALSE(interactableWhileLoading.empty());
    EXPECT_EQ(std::count(interactableWhileLoading.begin(), interactableWhileLoading.end(), true), 0);
    EXPECT_TRUE(Header().restartButton->Interactable());
    EXPECT_EQ(Header().levelText->GetText(), "Level 7");
    // A tap under the cover would not reach the button, so the block has to be gone first.
    RunUntilUnblocked();

    Tap(CentreOf(*Header().restartButton));
    EXPECT_EQ(Count("OnShowFadeUI"), 2) << "the header's restart asks for the same level again";
    EXPECT_FALSE(Header().restartButton->Interactable());
    RunUntil("OnLevelLoaded", 2);
    EXPECT_EQ(Count("OnLevelStartLoading(7)"), 2);
    EXPECT_TRUE(Shown(Header())) << "the header stays";
}

TEST_F(MainScreens, AFreshSaveShowsLevelOne) {
    StartPlaying();
    EXPECT_EQ(Header().levelText->GetText(), "Level 1");
}

TEST_F(MainScreens, HiddenPanelsTurnTransparentAtOnceButKeepTheirContentUntilTheFadeEnds) {
    Build();
    Frames(2);  // the init step runs in frame 2
    EXPECT_FLOAT_EQ(Win().canvasGroup->Alpha(), 0.0f);
    EXPECT_TRUE(Shown(Win())) << "the content goes only when the fade-out ends";
    // Converts the fade time to frames at 60 per second. With a fade of 0.5 s this stops at frame
    // 30, just short of the end of a fade begun in frame 2; the three frames that follow carry it
    // past the end.
    Frames(static_cast<int>(Win().fadeTime * 60.0f) - 2);
    EXPECT_TRUE(Shown(Win()));
    Frames(3);
    EXPECT_FALSE(Shown(Win()));
    EXPECT_FALSE(Shown(Lose()));
    EXPECT_TRUE(Shown(Header())) << "a panel without hideOnInit stays as the scene set it";
}

TEST_F(MainScreens, WinScreenFadesInOnRealTimePlaysItsEffectAndContinueGoesOn) {
    StartPlaying();
    // At a tenth of normal speed, a fade on scaled time would be only about a tenth done when the
    // alpha is checked below.
    SlowmotionController::Instance()->SetTimeScale(0.1f);
    game->LevelEnd(true);
    EXPECT_TRUE(Shown(Win()));
    EXPECT_TRUE(Win().continueButton->Interactable());
    ASSERT_EQ(Win().effects.size(), 1u);
    EXPECT_TRUE(Win().effects[0]->IsPlaying());
    Frames(static_cast<int>(Win().fadeTime * 60.0f) + 1);
    EXPECT_FLOAT_EQ(Win().canvasGroup->Alpha(), 1.0f) << "faded in at full speed in slow motion";

    // The win is saved as the screen shows: the header's restart is off, and still reads level 1.
    EXPECT_FALSE(Header().restartButton->Interactable());
    Tap(CentreOf(*Header().restartButton));
    EXPECT_EQ(Count("OnShowFadeUI"), 1);
    EXPECT_EQ(Header().levelText->GetText(), "Level 1");
    EXPECT_EQ(SLS::Data()->Game.Level.Value(), 2);

    Tap(CentreOf(*Win().continueButton));
    EXPECT_FALSE(Win().continueButton->Interactable());
    // The win itself already moved the saved level from 1 to 2, so continuing must not advance it
    // again.
    EXPECT_EQ(SLS::Data()->Game.Level.Value(), 2);
    RunUntil("OnLevelLoaded", 2);
    EXPECT_EQ(Header().levelText->GetText(), "Level 2");
    EXPECT_EQ(Count("OnLevelStartLoading(2)"), 1);
    EXPECT_TRUE(Header().restartButton->Interactable());
    Frames(30);
    EXPECT_FALSE(Shown(Win()));
}

TEST_F(MainScreens, TheWinScreensCoinBurstFliesWithTheMainScenesOwnPools) {
    // The main scene as the game builds it: no pool manager made ahead by the test.
    StartPlaying();
    CoinAnimator* animator = CoinAnimator::Instance();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->coinAsset.Get(), nullptr);
    const engine::GameObject& icon = animator->coinAsset->GetGameObject();
    PoolManager* pools = PoolManager::Instance();
    // The resting count, taken before the burst: coins in flight are this number minus those idle
    // at the moment.
    const int idle = pools->IdleCount(icon);
    ASSERT_GE(idle, CoinAnimator::CoinCount) << "the coin icons have a pool of the main scene";

    const int before = SLS::Data()->Game.Coins.Value();
    // Both values are static, so they are set here to keep the expected reward of 200 independent
    // of what they held before.
    PlayerStats::BonusMultiplier = 2.0f;
    PlayerStats::CollectedCoins = 0;
    game->LevelEnd(true);
    int mostInFlight = 0;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        // The peak has to be caught frame by frame, since the difference is back to zero once the
        // coins have landed.
        mostInFlight = std::max(mostInFlight, idle - pools->IdleCount(icon));
    }
    EXPECT_EQ(mostInFlight, CoinAnimator::CoinCount) << "ten coins fly to the counter";
    EXPECT_EQ(pools->IdleCount(icon), idle) << "and every one lands back in its pool";
    EXPECT_EQ(SLS::Data()->Game.Coins.Value(), before + 200);
}

TEST_F(MainScreens, LoseScreenShowsOnALossAndRestartsTheSameLevel) {
    StartPlaying();
    game->LevelEnd(false);
    EXPECT_TRUE(Shown(Lose()));
    EXPECT_FALSE(Shown(Win()));
    EXPECT_TRUE(Header().restartButton->Interactable()) << "only a win turns the header's restart off";
    Frames(30);
    Tap(CentreOf(*Lose().restartButton));
    EXPECT_EQ(Count("OnShowFadeUI"), 2);
    RunUntil("OnLevelLoaded", 2);
    // The closing bracket matters because Count matches prefixes: "OnLevelStartLoading(1" would
    // also accept level 10.
    EXPECT_EQ(Count("OnLevelStartLoading(1)"), 2);
    EXPECT_EQ(SLS::Data()->Game.Level.Value(), 1);
    Frames(30);
    EXPECT_FALSE(Shown(Lose()));
}

}  // namespace
}  // namespace screentest
