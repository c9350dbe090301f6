/*
 * Runs one level's phases by passing events from the input, the slingshot and the game controller
 * on to the camera, power bar, upgrade menu, cars and wheel. Awake gathers the cars and the
 * wheel's plain scale, OnEnable subscribes, and Start sets up the waiting state that the first
 * touch and then the release move on from. The car list filled in Awake serves both
 * SetCarsMovement and GetNearestCar. Singletons and scene references are checked for null where
 * they are used, so a missing one skips its own step and the others still run.
 */
#include "game/core/LevelController.h"

#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "game/core/GameC.h"
#include "game/core/InputSystem.h"
#include "game/core/PlayerStats.h"
#include "game/core/SaveLoadSystem.h"
#include "game/core/UpgradeType.h"
#include "game/economy/UpgradeMenuUI.h"
#include "game/gameplay/launch/Slingshot.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/gameplay/traffic/Car.h"
#include "game/gameplay/traffic/CarMovememt.h"
#include "game/presentation/CameraController.h"
#include "game/ui/MenuUI.h"
#include "game/ui/PullPowerProgressUI.h"

namespace {

// With no wheel the camera calls still happen, with nullptr as their target.
engine::GameObject* ObjectOf(const engine::Ref<Wheel>& wheel) { return wheel ? &wheel->GetGameObject() : nullptr; }

::PullPowerProgressUI* PowerBar() {
    MenuUI* menu = MenuUI::Instance();
    return menu ? menu->PullPowerProgressUI() : nullptr;
}

::UpgradeMenuUI* UpgradeMenu() {
    MenuUI* menu = MenuUI::Instance();
    return menu ? menu->UpgradeMenuUI() : nullptr;
}

// Falls back to 0 when the save system or its data is absent.
int SizeLevel() {
    SaveLoadSystem* system = SaveLoadSystem::Instance();
    SaveLoadData* data = system ? system->Data() : nullptr;
    return data ? data->Game.Upgrades[UpgradeType::Size].Level.Value() : 0;
}

}  // namespace

// Without a level holder the road is taken to run along world +z, the axis GetNearestCar uses for
// "ahead".
glm::vec3 LevelController::MoveDirection() const {
    return levelHolder ? levelHolder->GetTransform().Forward() : glm::vec3(0.0f, 0.0f, 1.0f);
}

void LevelController::Awake() {
    MonoSingleton::Awake();
    // Emptied first so that a repeated Awake would not list cars twice.
    cars.clear();
    if (engine::GameObject* holder = carsHolder.Get())
        for (Car* car : holder->GetComponentsInChildren<Car>()) cars.emplace_back(car);
    // Before the upgrades' first frame, which grows the wheel by its Size level.
    if (const ::Wheel* w = wheel.Get()) plainWheelScale = w->GetTransform().LocalScale().y;
}

void LevelController::OnEnable() {
    if (InputSystem* input = InputSystem::Instance()) {
        // Re-armed here, so after a disable and enable the next touch switches to aiming again.
        touchHeard = false;
        Listen(input->OnTouch, &LevelController::InputSystem_OnTouch);
    }
    if (::Slingshot* sling = slingshot.Get()) {
        Listen(sling->OnRelease, &LevelController::Slingshot_OnRelease);
    }
    if (GameC* game = GameC::Instance()) {
        Listen(game->OnLevelEnd, &LevelController::GameC_OnLevelEnd);
    }
}

void LevelController::Start() {
    PlayerStats::CrashedCars = 0;
    PlayerStats::BonusMultiplier = 0.0f;
    PlayerStats::CollectedCoins = 0;
    if (CameraController* camera = CameraController::Instance()) {
        camera->SetTraget(ObjectOf(wheel), PointOfView::Start);
        camera->ChangePositionOffset(SizeLevel());
    }
    if (::PullPowerProgressUI* bar = PowerBar()) bar->HideAtOnce();
    SetCarsMovement(false);
}

void LevelController::InputSystem_OnTouch() {
    // Only the first touch since the controller was enabled counts.
    if (touchHeard) return;
    touchHeard = true;
    if (CameraController* camera = CameraController::Instance()) {
        const ::Wheel* w = wheel.Get();
        // Growth of the wheel over its plain height: a scale of 0.75 against a plain 0.5 gives
        // 1.5. A missing wheel or a plain scale of 0 gives 1, which also avoids dividing by zero.
        camera->aimOffsetScale = w && plainWheelScale > 0.0f ? w->GetTransform().LocalScale().y / plainWheelScale : 1.0f;
        camera->SetTraget(ObjectOf(wheel), PointOfView::Aim);
    }
    if (::PullPowerProgressUI* bar = PowerBar()) bar->Show();
    if (::UpgradeMenuUI* menu = UpgradeMenu()) menu->Hide();
}

void LevelController::Slingshot_OnRelease() {
    if (CameraController* camera = CameraController::Instance()) camera->SetTraget(ObjectOf(wheel), PointOfView::Follow);
    if (::PullPowerProgressUI* bar = PowerBar()) bar->Hide();
    SetCarsMovement(true);
}

void LevelController::GameC_OnLevelEnd(bool) {
    if (::Wheel* w = wheel.Get()) w->StopWheel();
}

Car* LevelController::GetNearestCar() const {
    const ::Wheel* w = wheel.Get();
    if (!w) return nullptr;
    const glm::vec3 wheelPosition = w->GetTransform().Position();
    Car* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const engine::Ref<Car>& handle : cars) {
        Car* car = handle.Get();
        if (!car) continue;
        const glm::vec3 c = car->GetTransform().Position();
        // Full 3D distance, so height counts too. With the wheel at the origin, a car at (3, 0,
        // 10) qualifies, one at (4, 0, 10) is too far aside, and one at (0, 0, 100) fails because
        // the distance limit is exclusive. On a tie the car listed earlier stays.
        const float d = glm::distance(c, wheelPosition);
        // The window and the ahead test use the world axes, not the road's direction.
        if (std::abs(wheelPosition.x - c.x) <= TargetLateralWindow && c.z > wheelPosition.z && d < TargetMaxDistance &&
            car->GetGameObject().ActiveInHierarchy() && d < best && !car->IsBroken()) {
            nearest = car;
            best = d;
        }
    }
    return nearest;
}

// Broken and inactive cars are switched too; only cars that are gone or have no CarMovememt are
// passed over.
void LevelController::SetCarsMovement(bool value) {
    for (const engine::Ref<Car>& handle : cars) {
        Car* car = handle.Get();
        CarMovememt* movement = car ? car->GetComponent<CarMovememt>() : nullptr;
        if (!movement) continue;
        if (value) movement->BeginMove();
        else movement->Stop();
    }
}
