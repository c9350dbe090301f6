#include "game/gameplay/launch/Slingshot.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SaveLoadSystem.h"
#include "game/core/UpgradeType.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/ui/MenuUI.h"
#include "game/ui/PullPowerProgressUI.h"

namespace {

constexpr glm::vec3 Down{0.0f, -1.0f, 0.0f};

}  // namespace

// At 0.5 s, p is 0.5 and the result 0.25; at 1 s it is 1, and at 1.5 s 0.25 again. The clock is
// the game's, not the press's, so a pull can begin at any point of the cycle.
float Slingshot::PullFraction(double gameTime) {
    const double p = 1.0 - std::abs(std::fmod(gameTime, 2.0) - 1.0);
    return std::clamp(static_cast<float>(p * p), 0.0f, 1.0f);
}

int Slingshot::SizeLevel() {
    SaveLoadSystem* system = SaveLoadSystem::Instance();
    SaveLoadData* data = system ? system->Data() : nullptr;
    return data ? data->Game.Upgrades[UpgradeType::Size].Level.Value() : 0;
}

void Slingshot::Start() {
    engine::GameObject* fire = firePoint.Get();
    engine::GameObject* hookObject = hook.Get();
    if (!hookObject) return;
    if (fire) fire->GetTransform().SetParent(hookObject->GetTransform().Parent(), true);
    // Recorded before the first lowering, because the level offset is counted from this place.
    initialHookPosition = hookObject->GetTransform().LocalPosition();
    Level_OnValueChanged(SizeLevel());
}

void Slingshot::OnEnable() {
    SaveLoadSystem* system = SaveLoadSystem::Instance();
    if (!system || !system->Data()) return;
    Listen(system->Data()->Game.Upgrades[UpgradeType::Size].Level.OnValueChanged, &Slingshot::Level_OnValueChanged);
}

void Slingshot::Level_OnValueChanged(int level) {
    // Counted from the rest place rather than the present one, so repeated calls do not add up:
    // level 4 is 0.1 below rest however often it is set.
    if (engine::GameObject* hookObject = hook.Get())
        hookObject->GetTransform().SetLocalPosition(initialHookPosition + Down * (static_cast<float>(level) * HookDropPerSizeLevel));
}

void Slingshot::AddPower(float power) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With 50 and 300 as limits, power 30 gives 80 and power 400 gives 300.
    currentMaxForcePower = std::clamp(startForcePower + power, startForcePower, std::max(startForcePower, maxForcePower));
}

void Slingshot::BeginAim() {
    // The fire point must hang on the hook before the routine starts, as its first step reads the
    // fire point's local position.
    if (engine::GameObject* fire = firePoint.Get(); fire && hook)
        fire->GetTransform().SetParent(&hook->GetTransform(), true);
    // A release the launcher never saw (the finger lifted over a button) leaves the pull
    // running; two pulls would fight over the hook and the power, so the old one goes first.
    StopRoutine(moveFirePointRoutine);
    moveFirePointRoutine = StartRoutine(MoveFirePointRoutine());
    OnBeginAim.Raise();
}

void Slingshot::Aiming() { OnAiming.Raise(); }

void Slingshot::Release() {
    RestoreHookPosition();
    // The routine and the tween both write the hook's local position, so the routine has to end
    // here. The last launch power stays stored.
    StopRoutine(moveFirePointRoutine);
    OnRelease.Raise();
}

void Slingshot::RestoreHookPosition() {
    if (engine::GameObject* hookObject = hook.Get())
        engine::Tween::MoveLocal(hookObject->GetTransform(), initialHookPosition + glm::vec3(0.0f, 1.0f, 0.0f), 0.25f)
            .SetEase(engine::Ease::OutBounce);
}

void Slingshot::LaunchWheel(Wheel& wheel) {
    wheel.GetTransform().SetParent(nullptr, true);
    if (engine::Rigidbody* body = wheel.Body()) {
        body->SetIsKinematic(false);
        // The wheel rested in the pouch: the physics derives a kinematic body's velocity from
        // the pull's last move, and that must not add to (or eat into) the launch.
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
        const glm::vec3 forward = firePoint ? firePoint->GetTransform().Forward() : glm::vec3(0.0f, 0.0f, 1.0f);
        body->AddForce(glm::normalize(forward) * launchPower, engine::ForceMode::VelocityChange);
    }
    wheel.Push();
}

engine::Routine Slingshot::MoveFirePointRoutine() {
    // The pull is measured from the fire point's place relative to the hook, and that place is
    // used as the hook's own local position: the layout puts the fire point on the hook's rest
    // place, so the hook travels from there down by up to pullDistance.
    const glm::vec3 from = firePoint ? firePoint->GetTransform().LocalPosition() : glm::vec3(0.0f);
    const glm::vec3 to = from + Down * pullDistance;
    // Has no end of its own and runs until StopRoutine. With a ceiling of 150 out of 300 and s at
    // 0.25, the bar shows 0.125 and the launch power is 37.5.
    while (true) {
        const float s = PullFraction(engine::Time::GameTime());
        if (engine::GameObject* hookObject = hook.Get()) hookObject->GetTransform().SetLocalPosition(from + (to - from) * s);
        MenuUI* menu = MenuUI::Instance();
        if (::PullPowerProgressUI* bar = menu ? menu->PullPowerProgressUI() : nullptr)
            bar->SetPower(maxForcePower > 0.0f ? currentMaxForcePower / maxForcePower * s : 0.0f);
        launchPower = currentMaxForcePower * s;
        co_await engine::NextFrame();
    }
}
