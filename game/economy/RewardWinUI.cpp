/*
 * Works out the reward of a won level, commits it at once and then plays its presentation.
 * CalculateReward holds the amount back on the counter, pays it and starts two routines: the
 * count-up and the delayed GetReward, which launches the coin burst. Land is the common end of
 * every path: it releases the held amount and reports a landing only if a burst was flying. The
 * burstDue, flying and heldBack fields carry the state between these steps.
 */
#include "game/economy/RewardWinUI.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "game/core/CoroutineTemplate.h"
#include "game/core/GameC.h"
#include "game/core/PlayerStats.h"
#include "game/core/SaturatedSum.h"
#include "game/core/SLS.h"
#include "game/economy/CoinAnimator.h"
#include "game/gameplay/finish/MultiplierFormat.h"
#include "game/ui/CoinsUI.h"
#include "game/ui/MenuUI.h"
#include "game/ui/TextFormat.h"

namespace {

// The multiplier is counted in ten-thousandths, and the product in whole numbers.
constexpr long long MultiplierUnits = 10000;

}  // namespace

int RewardWinUI::MultipliedCoins(float multiplier, int coins) {
    if (!std::isfinite(multiplier)) return 0;
    // Rounding to whole units first removes float noise. For 1.5 x 115 the units are 15000 and the
    // product 1725000; adding 9999 before the division gives 173, the ceiling of 172.5.
    const long long units = std::llround(static_cast<double>(multiplier) * MultiplierUnits);
    const long long product = units * static_cast<long long>(coins);
    // Integer division truncates toward zero, which is already the ceiling for a negative product,
    // so only the other branch needs the added term.
    const long long reward = product >= 0 ? (product + MultiplierUnits - 1) / MultiplierUnits : -(-product / MultiplierUnits);
    return static_cast<int>(std::clamp<long long>(reward, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void RewardWinUI::Show() {
    BaseUIBehaviour::Show();
    CalculateReward();
}

void RewardWinUI::CalculateReward() {
    const float multiplier = PlayerStats::BonusMultiplier;
    const int multipliedCoins = MultipliedCoins(multiplier, SaturatedSum(levelReward, PlayerStats::CollectedCoins));
    if (engine::Text* label = bonusMultiplierText.Get())
        label->SetText(FormatMultiplier(BonusMultiplierFormat, multiplier));
    // An inactive panel updates its multiplier label but pays nothing and starts no routine.
    if (!IsActiveAndEnabled()) return;
    // A burst still in the air from an earlier win stops holding its coins back.
    Land();
    // Set only after Land, which reports lastReward for the earlier burst.
    lastReward = multipliedCoins;
    rewardShown = true;
    ++rewardNumber;
    burstDue = true;
    // Must come before the payment, or the counter could show the new balance before the coins
    // arrive.
    HoldBackOnCounter(multipliedCoins);
    bool paid = false;
    if (GameC* game = GameC::Instance()) paid = game->CommitWin(multipliedCoins);
    if (paid) OnAnyRewardPaid.Raise(multipliedCoins);
    else Land();  // shown a second time, or no game to pay into: nothing to hold back
    countUpRoutine.Stop();
    countUpRoutine = StartRoutine(AnimateTextRoutine(coinRewardText, 0, multipliedCoins, CoinRewardFormat, CountUpDuration));
    payoutRoutine.Stop();
    payoutRoutine = StartRoutine(
        CoroutineTemplate::WaitAndDoCoroutine(CountUpDuration, [this, multipliedCoins] { GetReward(multipliedCoins); }));
}

void RewardWinUI::GetReward(int reward) {
    lastReward = reward;
    burstDue = false;
    CoinAnimator* animator = CoinAnimator::Instance();
    // With no animator there is no flight to wait for, so the counter gets the coins now and no
    // landing is raised.
    if (!animator) {
        Land();
        return;
    }
    flying = true;
    OnAnyRewardBurst.Raise(reward);
    // The burst outlives this panel's showing; the landing asks whether the panel still exists.
    animator->Animate(
        [self = engine::Ref<RewardWinUI>(this), number = rewardNumber] {
            // A newer reward has raised rewardNumber, so a late burst cannot release the coins
            // held for that one.
            RewardWinUI* panel = self.Get();
            if (panel && panel->rewardNumber == number) panel->Land();
        },
        coinImage.Get());
}

engine::Routine RewardWinUI::AnimateTextRoutine(engine::Ref<engine::Text> text, int initValue, int maxValue,
                                                std::string format, float duration) {
    // The captured references point at the routine's own by-value parameters, which live on across
    // the waits.
    auto show = [&](int value) {
        if (engine::Text* label = text.Get()) label->SetText(Norvex::UI::FormatText(format, {std::to_string(value)}));
    };
    show(initValue);
    float percent = 0.0f;
    const float speed = duration > 0.0f ? 1.0f / duration : std::numeric_limits<float>::max();
    do {
        percent += speed * engine::Time::DeltaTime();
        // Rounds up and caps the share at 1, so the last step shows the full amount: for 173
        // coins, a share of 0.2 shows 35.
        show(static_cast<int>(std::ceil(static_cast<float>(maxValue) * std::min(percent, 1.0f))));
        co_await engine::NextFrame();
    } while (percent < 1.0f);
}

void RewardWinUI::OnDisable() {
    // A burst already in the air is left to land through its own callback.
    if (burstDue) Land();
}

void RewardWinUI::HoldBackOnCounter(int coins) {
    heldBack = coins;
    if (const MenuUI* menu = MenuUI::Instance())
        if (Norvex::UI::CoinsUI* counter = menu->CoinsUI()) counter->HoldBack(coins);
}

void RewardWinUI::Land() {
    // Remembered before the flags are cleared, so listeners of the landing event already see
    // RewardLanded() as true.
    const bool showed = flying;
    burstDue = false;
    flying = false;
    if (heldBack != 0) {
        if (const MenuUI* menu = MenuUI::Instance())
            if (Norvex::UI::CoinsUI* counter = menu->CoinsUI()) counter->Release(heldBack);
        // Zeroed so that a second Land does not release the same coins again.
        heldBack = 0;
    }
    if (showed) OnAnyRewardLanded.Raise(lastReward);
}
