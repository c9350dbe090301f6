/*
 * Forwards moments of play to the event trace, most of them straight from an event to one entry.
 * Two need more work: the slingshot belongs to a level, so its events are connected anew for each
 * one, and broken cars are found by looking through the level's car list every frame. The flags in
 * carsBroken make sure a car already noted is not recorded again on the next frame.
 */
#include "game/services/GameplayTrace.h"

#include <string>

#include "game/core/EventTrace.h"
#include "game/core/GameC.h"
#include "game/core/LevelController.h"
#include "game/economy/CoinCollect.h"
#include "game/economy/RewardWinUI.h"
#include "game/economy/UpgradeButtonUI.h"
#include "game/gameplay/finish/Finish.h"
#include "game/gameplay/launch/Slingshot.h"
#include "game/gameplay/traffic/Car.h"
#include "game/gameplay/traffic/CarBreakable.h"

void GameplayTrace::OnEnable() {
    // Listen: every subscription ends when the trace is disabled or destroyed.
    if (GameC* game = GameC::Instance()) Listen(game->OnLevelLoaded, &GameplayTrace::GameC_OnLevelLoaded);
    Listen(CarBreakable::OnPartDestroed, &GameplayTrace::CarBreakable_OnPartDestroed);
    Listen(CoinCollect::OnCoinsPaid, &GameplayTrace::CoinCollect_OnCoinsPaid);
    Listen(Finish::OnAnyFinishEntered, &GameplayTrace::Finish_OnAnyFinishEntered);
    Listen(Finish::OnAnyWallLoosed, &GameplayTrace::Finish_OnAnyWallLoosed);
    Listen(Finish::OnAnySegmentReached, &GameplayTrace::Finish_OnAnySegmentReached);
    Listen(RewardWinUI::OnAnyRewardPaid, &GameplayTrace::RewardWinUI_OnAnyRewardPaid);
    Listen(RewardWinUI::OnAnyRewardBurst, &GameplayTrace::RewardWinUI_OnAnyRewardBurst);
    Listen(RewardWinUI::OnAnyRewardLanded, &GameplayTrace::RewardWinUI_OnAnyRewardLanded);
    Listen(UpgradeButtonUI::OnAnyPurchaseSuccessful, &GameplayTrace::UpgradeButtonUI_OnAnyPurchaseSuccessful);
}

// The slingshot's connections are kept in slingshotEvents, apart from those made with Listen, so
// they are dropped here.
void GameplayTrace::OnDisable() { FollowSlingshot(nullptr); }

void GameplayTrace::GameC_OnLevelLoaded(int) {
    // Flags of the previous level must not carry over: a new car list of the same length would
    // otherwise inherit them.
    carsBroken.clear();
    const LevelController* level = LevelController::Instance();
    FollowSlingshot(level ? level->Slingshot() : nullptr);
}

// Old connections go first, so following the same slingshot again does not record its events
// twice. A null argument just ends the following.
void GameplayTrace::FollowSlingshot(Slingshot* next) {
    slingshotEvents.DisconnectAll();
    slingshot = next;
    if (next) {
        slingshotEvents.Connect(next->OnBeginAim, this, &GameplayTrace::Slingshot_OnBeginAim);
        slingshotEvents.Connect(next->OnRelease, this, &GameplayTrace::Slingshot_OnRelease);
    }
}

void GameplayTrace::Update() {
    const LevelController* level = LevelController::Instance();
    // While the trace is closed no flag is set either, so a car broken in that time is recorded at
    // the first update after it opens, if the level still lists it.
    if (!level || !EventTrace::IsOpen()) return;
    // The level's slingshot may wake after the level-loaded event: follow it once it is there.
    if (!slingshot.Get() && level->Slingshot()) FollowSlingshot(level->Slingshot());
    const auto& cars = level->Cars();
    // Gives the flags one place per car, all unset. After the clearing at a level load, this is
    // where they get their size.
    if (carsBroken.size() != cars.size()) carsBroken.assign(cars.size(), false);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const Car* car = cars[i].Get();
        // A missing car is skipped but keeps its place, so the recorded index still matches the
        // level's list: the third car is always 2.
        if (!car || carsBroken[i] || !car->IsBroken()) continue;
        // Set along with the entry, because IsBroken can stay true for many frames and would add
        // an entry on each.
        carsBroken[i] = true;
        EventTrace::Record("OnCarBroken", static_cast<long long>(i));
    }
}

void GameplayTrace::Slingshot_OnBeginAim() { EventTrace::Record("OnBeginAim"); }
void GameplayTrace::Slingshot_OnRelease() {
    // The launch power is read from the followed slingshot at the moment of release; without one
    // nothing is recorded.
    if (const Slingshot* own = slingshot.Get()) EventTrace::Record("OnRelease", static_cast<double>(own->LaunchPower()));
}
// The torn part is not passed on, so these entries tell only when and how often parts came off.
void GameplayTrace::CarBreakable_OnPartDestroed(CarBreakablePart*) { EventTrace::Record("OnJointBroken"); }
void GameplayTrace::CoinCollect_OnCoinsPaid(int coins) { EventTrace::Record("OnCoinsPaid", static_cast<long long>(coins)); }
void GameplayTrace::Finish_OnAnyFinishEntered() { EventTrace::Record("OnFinishEntered"); }
void GameplayTrace::Finish_OnAnyWallLoosed(int wall) { EventTrace::Record("OnWallLoosed", static_cast<long long>(wall)); }
// The multiplier is recorded as a real number, unlike the coin counts and wall indices, so its
// fraction is kept.
void GameplayTrace::Finish_OnAnySegmentReached(float multiplier) {
    EventTrace::Record("OnSegmentReached", static_cast<double>(multiplier));
}
void GameplayTrace::RewardWinUI_OnAnyRewardPaid(int coins) { EventTrace::Record("OnRewardPaid", static_cast<long long>(coins)); }
void GameplayTrace::RewardWinUI_OnAnyRewardBurst(int coins) { EventTrace::Record("OnRewardBurst", static_cast<long long>(coins)); }
void GameplayTrace::RewardWinUI_OnAnyRewardLanded(int coins) {
    EventTrace::Record("OnRewardLanded", static_cast<long long>(coins));
}
void GameplayTrace::UpgradeButtonUI_OnAnyPurchaseSuccessful(UpgradeType type) {
    // The purchase is noted by the upgrade's name rather than its enum value, so the entry can be
    // read without knowing the enum's order.
    EventTrace::Record("OnPurchase", std::string(UpgradeTypeName(type)));
}
