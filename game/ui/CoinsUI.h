#pragma once
// The coin counter: the coin balance next to a coin icon. It follows every change of the
// saved balance (awards, purchases, rewards) and pulses when it changes; a reward that is
// saved but still flying in is held back until its coins land.

#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/BaseUIBehaviour.h"

namespace Norvex::UI {

class CoinsUI : public BaseUIBehaviour {
public:
    /// The balance label.
    engine::Ref<engine::Text> coinsText;
    /// The coin icon (where flying coins land).
    engine::Ref<engine::UiImage> coinImage;
    /// The running pulse.
    engine::Tweener scaleTween;

    /// Base Init, then follows the saved balance and shows it.
    void Init() override;
    /// Shows `coinsCount` and restarts the pulse from scale 1.
    void SetCoinsText(int coinsCount);
    /// From the next change of the balance on, shows it less `coins` that are in it but still
    /// on their way (a reward's burst), until Release gives them back. Called just before the
    /// coins join the balance, so the counter keeps showing what it showed, without a pulse.
    void HoldBack(int coins);
    /// The held-back `coins` have arrived: shows them with a pulse.
    void Release(int coins);
    /// The coin icon's rectangle, where the coins of a reward burst land (give it to
    /// BuildCoinAnimator as the target); nullptr before the counter is built.
    engine::RectTransform* CoinIcon() const;

private:
    void Coins_OnValueChanged(int coins);
    void ShowBalance();

    // Heard from the first frame until destruction, also while disabled.
    engine::Subscriptions untilDestroyed;
    int heldBack = 0;   // coins in the balance the counter does not show yet
    int shown = -1;     // the count on the label; -1 before the first
};

/// Builds the coin counter into `place` (plate, coin icon, balance) and returns it; the
/// counter scales about its own centre. Put the result in MenuUI's coinsUI. Like every panel it
/// runs Init on GameC's OnInitCompleted (subscribed on its first frame), and from then on
/// follows the saved balance.
CoinsUI* BuildCoinsUI(engine::RectTransform& place);

}  // namespace Norvex::UI
