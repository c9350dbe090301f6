#pragma once
// The reward of a won level on the win screen: the finish's bonus multiplier ("x1.5") and the
// coins it earns, counted up from zero; half a second later a burst of coins flies to the
// coin counter.
//
// The reward is in the balance, and the saved level is the next one, from the moment the
// panel shows (one write through GameC::CommitWin): the count-up and the burst only show what
// is already saved, so no moment of the screen can lose the reward or pay it twice. Until the
// coins land the counter holds the reward back, so the player still sees it arrive with them.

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

    /// Raised whenever a reward reaches the balance (as the panel shows), with the coins paid.
    static inline engine::RunEvent<int> OnAnyRewardPaid;
    /// Raised when a reward's coin burst starts, with the coins it shows.
    static inline engine::RunEvent<int> OnAnyRewardBurst;
    /// Raised when a reward's coins have landed on the counter, with the coins they showed.
    static inline engine::RunEvent<int> OnAnyRewardLanded;

    /// The smallest whole number of coins not below `multiplier` x `coins`. The multiplier
    /// counts to four decimals, so the float noise of a summed multiplier (2.0000002 for
    /// "X2.0") cannot add a coin, while a real fraction (1.5 x 115) still rounds up.
    static int MultipliedCoins(float multiplier, int coins);

    /// Base show, then the reward of the level just won.
    void Show() override;
    /// Shows the multiplier; when the panel runs, pays the reward (GameC::CommitWin), counts it
    /// up and schedules the coin burst.
    void CalculateReward();
    /// Starts the coin burst that shows `reward` flying to the counter (already in the balance).
    void GetReward(int reward);
    /// Counts `text` up from `initValue` to `maxValue` in `format` over `duration` scaled seconds.
    engine::Routine AnimateTextRoutine(engine::Ref<engine::Text> text, int initValue, int maxValue, std::string format,
                                       float duration);
    /// The reward of the latest win shown (0 before any).
    int LastReward() const { return lastReward; }
    /// True while the coins of the latest reward fly to the counter.
    bool BurstFlying() const { return flying; }
    /// True once the coins of the latest reward have landed on the counter, or will show no
    /// flight (false while it counts up and flies, and before any win was shown).
    bool RewardLanded() const { return rewardShown && !flying && !burstDue; }

    /// The panel goes away before its burst started (continue pressed at once): the counter
    /// shows the whole balance now.
    void OnDisable() override;

private:
    void HoldBackOnCounter(int coins);
    void Land();

    int lastReward = 0;
    bool rewardShown = false;  // a reward was counted since the panel was made
    bool burstDue = false;     // ...and its burst has not started yet
    bool flying = false;       // ...or its coins are in the air
    int heldBack = 0;          // coins the counter does not show yet
    int rewardNumber = 0;      // counts the rewards, so a late landing ends only its own
    engine::RoutineHandle countUpRoutine;
    engine::RoutineHandle payoutRoutine;
};
