/*
 * Plays a burst of pooled coin icons that pop out around a container and fly to a target, then
 * runs a completion action. Animate starts a routine that takes all coins from the pool first,
 * launches them one per frame and then waits a fixed time. Each launched coin runs on its own
 * chain of tweens, so the routine does not track landings. The builder functions at the end make
 * the icon template, its pool and the configured animator.
 */
#include "game/economy/CoinAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiImage.h"
#include "game/core/PoolManager.h"
#include "game/ui/GameSprites.h"

namespace {

// A uniformly random point inside the unit disc.
glm::vec2 InsideUnitCircle() {
    const float angle = engine::Random::Range(0.0f, 6.28318530718f);
    // The square root spreads points evenly by area: a value of 0.25 gives distance 0.5, so a
    // quarter of the points fall in the inner half of the radius, which holds a quarter of the
    // area.
    const float distance = std::sqrt(engine::Random::Value());
    return {std::cos(angle) * distance, std::sin(angle) * distance};
}

}  // namespace

void CoinAnimator::Animate(std::function<void()> onComplete, engine::RectTransform* from) {
    // Copied here because the action is moved into the routine below; moving it first would leave
    // this field empty.
    OnAnimationComplete = onComplete;
    container = from;
    // Each burst keeps its own completion action: a burst started meanwhile (a replay) can
    // neither take a reward's payout away nor pay it twice.
    StartRoutine(AnimateRoutine(CoinCount, container, std::move(onComplete)));
}

engine::Routine CoinAnimator::AnimateRoutine(int count, engine::Ref<engine::RectTransform> from,
                                             std::function<void()> onComplete) {
    co_await engine::WaitUnscaled(delayTime);
    std::vector<engine::Ref<PoolObject>> coins;
    PoolManager* pools = PoolManager::Instance();
    PoolObject* asset = coinAsset.Get();
    // With no pool manager, icon or container the burst has no coins, but the routine still goes
    // on to run the completion action.
    if (pools && asset && from) {
        for (int i = 0; i < count; ++i) {
            PoolObject* coin = pools->ReuseObject(*asset, static_cast<engine::Transform*>(from.Get()));
            if (!coin) break;  // every copy is out: fewer coins this time
            // Keeps a coin invisible until its launch, which for the last of ten comes nine frames
            // after the first.
            coin->GetTransform().SetLocalScale(glm::vec3(0.0f));
            coins.emplace_back(coin);
        }
    }
    for (engine::Ref<PoolObject>& coin : coins) {
        // Frames pass between launches, so a coin may be gone by its turn; the reference is
        // checked again.
        if (PoolObject* shown = coin.Get()) LaunchCoin(*shown);
        co_await engine::NextFrame();
    }
    // The wait is the longest flight plus the longest delay, 0.75 + 0.3 = 1.05 seconds with the
    // default settings, whichever values the coins drew.
    co_await engine::WaitUnscaled(moveTimeRange.y + delayRange.y);
    if (onComplete) onComplete();
}

void CoinAnimator::LaunchCoin(PoolObject& coin) {
    engine::Transform& transform = coin.GetTransform();
    const glm::vec2 u = InsideUnitCircle();
    engine::Ref<PoolObject> flying(&coin);
    engine::Ref<engine::RectTransform> destination = target;
    // Drawn now and captured by value, so the later callbacks do not need the animator itself.
    const float wait = engine::Random::Range(delayRange.x, delayRange.y);
    const float flight = engine::Random::Range(moveTimeRange.x, moveTimeRange.y);
    const engine::Ease flightEase = moveEase;
    engine::Tween::MoveLocal(transform, {u.x * radius, u.y * radius, 0.0f}, popUpTime)
        .SetEase(popupEase)
        .SetUpdate(true)
        .OnComplete([flying, destination, wait, flight, flightEase] {
            PoolObject* shown = flying.Get();
            if (!shown) return;
            engine::RectTransform* landing = destination.Get();
            if (!landing) {
                shown->Destroy();
                return;
            }
            // The coin keeps its place in the world while it changes parent, so the flight to
            // local zero starts where the pop-up ended and ends on the target's origin, even if
            // the target moves meanwhile.
            shown->GetTransform().SetParent(landing, true);
            engine::Tween::MoveLocal(shown->GetTransform(), glm::vec3(0.0f), flight)
                .SetDelay(wait)
                .SetEase(flightEase)
                .SetUpdate(true)
                .OnComplete([flying] {
                    if (PoolObject* landed = flying.Get()) landed->Destroy();
                });
        });
    const float step = popUpTime;
    const engine::Ease ease = scaleEase;
    // Overshoots to 1.1 and settles at 1.0. With a step of 0.3 seconds that ends at 0.6, while a
    // flight may start at 0.35, so the two can overlap.
    engine::Tween::Scale(transform, 1.1f, step).SetEase(ease).SetUpdate(true).OnComplete([flying, step, ease] {
        if (PoolObject* shown = flying.Get())
            engine::Tween::Scale(shown->GetTransform(), 1.0f, step).SetEase(ease).SetUpdate(true);
    });
}

PoolObject* MakeCoinIconAsset(float coinSize) {
    engine::GameObject* prefab = engine::GameObject::CreatePrefab("CoinIcon");
    auto* rect = prefab->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({coinSize, coinSize});
    auto* image = prefab->AddComponent<engine::UiImage>();
    image->SetSprite(Norvex::UI::GameSprites::Coin());
    image->SetRaycastTarget(false);
    return prefab->AddComponent<PoolObject>();
}

CoinAnimator* BuildCoinAnimator(engine::GameObject& host, engine::RectTransform& target, PoolManager& pools,
                                const CoinAnimatorSettings& settings) {
    auto* animator = host.AddComponent<CoinAnimator>();
    animator->target = &target;
    animator->radius = settings.radius;
    animator->delayTime = settings.delayTime;
    animator->popUpTime = settings.popUpTime;
    animator->moveTimeRange = settings.moveTimeRange;
    animator->delayRange = settings.delayRange;
    animator->popupEase = engine::Ease::OutBack;
    animator->scaleEase = engine::Ease::OutQuad;
    animator->moveEase = engine::Ease::InCubic;
    PoolObject* icon = MakeCoinIconAsset(settings.coinSize);
    animator->coinAsset = icon;
    pools.CreatePool(icon->GetGameObject(), settings.poolSize);
    return animator;
}
