#pragma once
// Puts the moments of play into the event trace beside the game controller's events: the
// first touch of the aim ("OnBeginAim"), the launch ("OnRelease", arg: the launch power),
// each car broken ("OnCarBroken", arg: its place in the level's car list), each car part torn
// off ("OnJointBroken"), each coin award paid ("OnCoinsPaid", arg: coins), the finish entered
// ("OnFinishEntered"), each wall loosed ("OnWallLoosed", arg: its index), each segment reached
// ("OnSegmentReached", arg: its multiplier), the reward paid as the win screen shows
// ("OnRewardPaid", arg: coins), its coin burst started and landed ("OnRewardBurst",
// "OnRewardLanded", arg: coins) and
// each purchase ("OnPurchase", arg: the upgrade's name). It sits in the main scene beside the
// trace and only listens.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/UpgradeType.h"
#include "game/gameplay/launch/Slingshot.h"


class CarBreakablePart;

class GameplayTrace : public engine::Component {
public:
    /// Listens to the moments of play while enabled.
    void OnEnable() override;
    /// Stops following the level's slingshot.
    void OnDisable() override;
    /// Notes the cars broken since the last frame.
    void Update() override;

private:
    void GameC_OnLevelLoaded(int sceneId);
    void Slingshot_OnBeginAim();
    void Slingshot_OnRelease();
    void CarBreakable_OnPartDestroed(CarBreakablePart* part);
    void CoinCollect_OnCoinsPaid(int coins);
    void Finish_OnAnyFinishEntered();
    void Finish_OnAnyWallLoosed(int wall);
    void Finish_OnAnySegmentReached(float multiplier);
    void RewardWinUI_OnAnyRewardPaid(int coins);
    void RewardWinUI_OnAnyRewardBurst(int coins);
    void RewardWinUI_OnAnyRewardLanded(int coins);
    void UpgradeButtonUI_OnAnyPurchaseSuccessful(UpgradeType type);
    void FollowSlingshot(Slingshot* slingshot);

    engine::Ref<Slingshot> slingshot;
    engine::Subscriptions slingshotEvents;  // the followed slingshot's aim and release
    std::vector<bool> carsBroken;  // by the level's car list, as last seen
};
