#include "game/ui/CarBreakableUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/GameC.h"
#include "game/core/PoolManager.h"
#include "game/gameplay/traffic/CarBreakable.h"
#include "game/ui/CarBreakableSlide.h"

void CarBreakableUI::OnEnable() {
    Listen(CarBreakable::OnPartDestroed, &CarBreakableUI::CarBreakable_OnPartDestroed);
    if (GameC* game = GameC::Instance()) {
        Listen(game->OnLevelStartLoading, &CarBreakableUI::GameC_OnLevelStartLoading);
        Listen(game->OnLevelEnd, &CarBreakableUI::GameC_OnLevelEnd);
    }
}

void CarBreakableUI::Start() {
    carBreakableParts.clear();
    spawnedParts.clear();
    // The pool manager of a scene being built is found only once the scene runs, so the
    // icon's pool is made here when the builder could not make it.
    PoolManager* pools = PoolManager::Instance();
    CarBreakablePartUI* asset = carDestructionIconUIAsset.Get();
    if (pools && asset && pools->IdleCount(asset->GetGameObject()) < 0)
        pools->CreatePool(asset->GetGameObject(), iconPoolSize);
}

void CarBreakableUI::CarBreakable_OnPartDestroed(CarBreakablePart* part) {
    if (part) carBreakableParts.push_back(part);
}

void CarBreakableUI::GameC_OnLevelStartLoading(int) {
    ClearDisplay();
    StartRoutine(Check());
}

void CarBreakableUI::GameC_OnLevelEnd(bool) { ClearDisplay(); }

void CarBreakableUI::ClearDisplay() {
    StopAllRoutines();
    for (engine::Ref<CarBreakablePartUI>& spawned : spawnedParts) {
        CarBreakablePartUI* icon = spawned.Get();
        // One that already shrank away is back in its pool (or lent out again, and then
        // listed again further on): only the ones still out go back.
        if (!icon || !icon->GetGameObject().ActiveSelf()) continue;
        engine::Tween::KillTweensOf(icon->GetGameObject());
        if (engine::UiImage* plate = icon->Background()) engine::Tween::KillTweensOf(*plate);
        icon->Destroy();
    }
    spawnedParts.clear();
    carBreakableParts.clear();
}

engine::Routine CarBreakableUI::Check() {
    while (true) {
        bool released = false;
        while (!released && !carBreakableParts.empty()) {
            engine::Ref<CarBreakablePart> part = carBreakableParts.front();
            carBreakableParts.pop_front();
            // A part gone with its scene, or no idle icon, is let go without a pause.
            if (CarBreakablePart* alive = part.Get()) released = Release(*alive);
        }
        co_await engine::WaitUnscaled(released ? ReleaseInterval : IdleInterval);
    }
}

bool CarBreakableUI::Release(CarBreakablePart& part) {
    PoolManager* pools = PoolManager::Instance();
    CarBreakablePartUI* asset = carDestructionIconUIAsset.Get();
    if (!pools || !asset) return false;
    CarBreakablePartUI* icon = pools->ReuseObject(*asset, carDestructionIconUIHolder.Get());
    if (!icon) return false;
    icon->SetIcon(part.Icon());
    icon->GetTransform().SetLocalScale(glm::vec3(0.0f));
    icon->GetTransform().SetLocalPosition(glm::vec3(0.0f, StartHeight, 0.0f));
    StartRoutine(ActivateRotuine(icon));
    spawnedParts.push_back(icon);
    return true;
}

engine::Routine CarBreakableUI::ActivateRotuine(engine::Ref<CarBreakablePartUI> carBreakablePartUI) {
    co_await CarBreakableSlide(carBreakablePartUI, engine::Colors::Red);
    CarBreakablePartUI* icon = carBreakablePartUI.Get();
    if (!icon) co_return;
    engine::Tween::Scale(icon->GetTransform(), 0.0f, CarBreakableSlideTiming::ShrinkTime)
        .SetEase(engine::Ease::OutCubic)
        .SetUpdate(true)
        .OnComplete([carBreakablePartUI] {
            if (CarBreakablePartUI* shrunk = carBreakablePartUI.Get()) shrunk->Destroy();
        });
}
