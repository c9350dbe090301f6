#pragma once
// The reward of a won level on the win screen: the finish's bonus multiplier ("x1.5") and the
// coins it earns, counted up from zero; half a second later a burst of coins flies to the
// coin counter, and when it has landed the coins join the player's balance.
//
// The payout reaches the balance exactly once per reward: if the panel goes away before the
// burst could start (continue pressed at once), the coins are paid there and then.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseUIBehaviour.h"

class RewardWinUI : public Norvex::UI::BaseUIBehaviour {
public:
    /// Format of the multiplier label.
    static constexpr const char* BonusMultiplierFormat = "x{0:0.0}";
    /// Format of the counting reward.
    static constexpr const char* CoinRewardFormat = "+{0}";
    /// Scaled seconds of the count-up, and of the wait before the coin burst.
    static constexpr float CountUpDuration = 0.5f;

    /// Shows the multiplier.
    engine::Ref<engine::Text> bonusMultiplierText;
    /// Shows the counting reward.
    engine::Ref<engine::Text> coinRewardText;
    /// The reward's coin icon; the flying coins burst out around it.
    engine::Ref<engine::RectTransform> coinImage;
    /// Base reward of every won level.
    int levelReward = 100;

    /// Raised whenever a reward reaches the balance, with the coins paid.
    static inline engine::RunEvent<int> OnAnyRewardPaid;

    /// The smallest whole number of coins not below `multiplier` x `coins`. The multiplier
    /// counts to four decimals, so the float noise of a summed multiplier (2.0000002 for
    /// "X2.0") cannot add a coin, while a real fraction (1.5 x 115) still rounds up.
    static int MultipliedCoins(float multiplier, int coins);

    /// Base show, then the reward of the level just won.
    void Show() override;
    /// Shows the multiplier; when the panel runs, counts the reward up and schedules the payout.
    void CalculateReward();
    /// Starts the coin burst; its landing pays `reward` (at once when there is no burst to play).
    void GetReward(int reward);
    /// Counts `text` up from `initValue` to `maxValue` in `format` over `duration` scaled seconds.
    engine::Routine AnimateTextRoutine(engine::Ref<engine::Text> text, int initValue, int maxValue, std::string format,
                                       float duration);
    /// The reward of the latest win shown (0 before any).
    int LastReward() const { return lastReward; }
    /// Coins earned and not yet in the balance.
    int PendingReward() const { return rewardOwed ? lastReward : 0; }
    /// True once the reward of the latest win shown has reached the balance (false while it
    /// counts up and flies, and before any win was shown).
    bool RewardPaid() const { return rewardShown && !rewardOwed; }

    /// A reward whose burst never started is paid now: the panel that would show it is going away.
    void OnDisable() override;

private:
    void PayReward();

    int lastReward = 0;
    bool rewardShown = false;  // a reward was counted since the panel was made
    bool rewardOwed = false;   // ...and it has not reached the balance yet
    bool burstStarted = false;
    int rewardNumber = 0;      // counts the rewards, so a late burst pays only its own
    engine::RoutineHandle countUpRoutine;
    engine::RoutineHandle payoutRoutine;
};
