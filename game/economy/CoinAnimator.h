#pragma once
// The flight of coin icons to the coin counter: a burst of icons around a container that
// then fly, one after the other, to the counter; a completion action runs when they landed.
// Everything runs on real time, so slow motion does not stretch it.

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MonoSingleton.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObject.h"

class CoinAnimator : public MonoSingleton<CoinAnimator> {
public:
    /// Coins of every burst.
    static constexpr int CoinCount = 10;

    /// Where the coins fly to (the coin counter's icon).
    engine::Ref<engine::RectTransform> target;
    /// The pooled coin icon.
    engine::Ref<PoolObject> coinAsset;
    /// Radius of the burst around the container, UI units.
    float radius = 0.0f;
    /// Real seconds before the coins appear.
    float delayTime = 0.0f;
    /// Seconds of the burst move and of each scale step.
    float popUpTime = 0.0f;
    /// Range (min, max) of a coin's flight time.
    glm::vec2 moveTimeRange{0.0f};
    /// Range (min, max) of a coin's wait before its flight.
    glm::vec2 delayRange{0.0f};
    /// Easing of the burst move.
    engine::Ease popupEase = engine::Ease::Linear;
    /// Easing of the scale steps.
    engine::Ease scaleEase = engine::Ease::Linear;
    /// Easing of the flight.
    engine::Ease moveEase = engine::Ease::Linear;
    /// Where the coins burst out; given by each call.
    engine::Ref<engine::RectTransform> container;
    /// Completion action of the latest call. Each burst runs the action it was started with,
    /// so a replay (the space bar's, with no action) can neither drop nor double a payout.
    std::function<void()> OnAnimationComplete;

    /// Bursts ten coins out around `container` and flies them, one per frame, into the target;
    /// `onComplete` (may be empty) runs once, moveTimeRange.y + delayRange.y real seconds after
    /// the last coin started (up to popUpTime before it lands). Pass the reward's payout here.
    void Animate(std::function<void()> onComplete, engine::RectTransform* container);


private:
    engine::Routine AnimateRoutine(int count, engine::Ref<engine::RectTransform> from, std::function<void()> onComplete);
    void LaunchCoin(PoolObject& coin);
};

/// The look and timing of the coin flight.
struct CoinAnimatorSettings {
    /// Side of a coin icon, UI units.
    float coinSize = 64.0f;
    /// Copies of the coin icon in its pool (two bursts may overlap).
    int poolSize = 2 * CoinAnimator::CoinCount;
    /// Radius of the burst, UI units.
    float radius = 150.0f;
    /// Real seconds before the coins appear.
    float delayTime = 0.15f;
    /// Seconds of the burst move and of each scale step.
    float popUpTime = 0.3f;
    /// Range of a coin's flight time, seconds.
    glm::vec2 moveTimeRange{0.45f, 0.75f};
    /// Range of a coin's wait before its flight, seconds.
    glm::vec2 delayRange{0.05f, 0.3f};
};

/// Makes the pooled coin icon template (a gold coin image of `coinSize` UI units).
PoolObject* MakeCoinIconAsset(float coinSize);
/// Puts the coin flight on `host` (an object of the screen UI, e.g. the hub's) flying to
/// `target` (the counter's icon: CoinsUI::CoinIcon()), and makes the coin icon's pool in
/// `pools`, the pool manager of the scene being built (a scene's singletons answer only once
/// it runs, so the builder is handed it).
CoinAnimator* BuildCoinAnimator(engine::GameObject& host, engine::RectTransform& target, PoolManager& pools,
                                const CoinAnimatorSettings& settings = {});
