/*
 * Turns saved upgrade levels into wheel mass, wheel scale, slingshot power and camera offset.
 * Nothing is passed in but the upgrade type: each setter reads the level from the save data again,
 * so the level has to be stored before Upgrade is called. Start records the wheel's original scale
 * and applies all the setters, and later purchases rerun just those they affect. The size change
 * and the purchase pop share one tween handle, and both end at the scale of the saved Size level.
 */
#include "game/economy/UpgradeController.h"

#include <string>

#include "engine/render/ParticleSystemRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/PlayerStats.h"
#include "game/core/SLS.h"
#include "game/gameplay/launch/Slingshot.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/presentation/CameraController.h"
#include "game/ui/MenuUI.h"
#include "game/ui/PullPowerProgressUI.h"

int UpgradeController::UpgradeLevel(UpgradeType type) {
    SaveLoadData* data = SLS::Data();
    if (!data) return 0;
    const UpgradeData* upgrade = data->Game.Upgrades.Find(type);
    return upgrade ? upgrade->Level.Value() : 0;
}

void UpgradeController::Start() {
    // Must be read before SetWheelSize below, because SizeScale adds its growth to this value;
    // read later, it would already contain the growth.
    if (Wheel* levelWheel = wheel.Get()) initialWheelSize = levelWheel->GetTransform().LocalScale();
    SetWheelMass();
    SetSlingshotPower();
    SetWheelSize(false);
    if (Wheel* levelWheel = wheel.Get()) {
        const glm::vec3 at = levelWheel->GetTransform().Position();
        for (engine::Ref<engine::ParticleSystem>& effect : levelUpEffects)
            if (engine::ParticleSystem* shown = effect.Get()) shown->GetTransform().SetPosition(at);
    }
}

void UpgradeController::Upgrade(UpgradeType upgradeType) {
    // The enum value doubles as the index into levelUpEffects; a type beyond the list just plays
    // no sparkle.
    const auto index = static_cast<std::size_t>(upgradeType);
    if (index < levelUpEffects.size())
        if (engine::ParticleSystem* effect = levelUpEffects[index].Get()) effect->Play();
    switch (upgradeType) {
        case UpgradeType::Size:
            SetWheelSize(true);
            // The mass formula also contains the Size level, so a size purchase has to refresh it.
            SetWheelMass();
            break;
        case UpgradeType::Power:
            SetSlingshotPower();
            PlayUpradeAnimation();
            break;
        case UpgradeType::Mass:
            SetWheelMass();
            PlayUpradeAnimation();
            break;
    }
}

float UpgradeController::GetMassUpgradePercent() const {
    // Both sides are cast because integer division would give 0 at every level below the top.
    return static_cast<float>(UpgradeLevel(UpgradeType::Mass)) / static_cast<float>(PlayerStats::MaxUpgradeLevel);
}

void UpgradeController::SetWheelMass() {
    Wheel* levelWheel = wheel.Get();
    if (!levelWheel) return;
    // Linear between the two ends, then raised by the Size share. With 25 to 70, Mass level 10 of
    // 20 gives 47.5; a sizeMassGrowth of 0.02 at Size level 5 makes that 47.5 * 1.1 = 52.25.
    const float mass = wheelMassMinMax.x + (wheelMassMinMax.y - wheelMassMinMax.x) * GetMassUpgradePercent();
    levelWheel->SetMass(mass * (1.0f + sizeMassGrowth * static_cast<float>(UpgradeLevel(UpgradeType::Size))));
}

void UpgradeController::SetSlingshotPower() {
    Slingshot* sling = slingshot.Get();
    if (!sling) return;
    // Passes the bonus of the whole level, not of one purchase: at 10 per level, level 3 passes
    // 30.
    sling->AddPower(slignshotPower * static_cast<float>(UpgradeLevel(UpgradeType::Power)));
    MenuUI* menu = MenuUI::Instance();
    if (::PullPowerProgressUI* bar = menu ? menu->PullPowerProgressUI() : nullptr) {
        bar->SetPower(0.0f);
        bar->SetMaxPower(sling->CurrentMaxForcePower(), sling->MaxForcePower());
    }
}

glm::vec3 UpgradeController::SizeScale(int sizeLevel) const {
    const float growth = wheelScaleMultiplier * static_cast<float>(sizeLevel);
    // Only y and z grow, so x keeps its original value. From a scale of (1, 1, 1) with 0.05 per
    // level, level 4 gives (1, 1.2, 1.2).
    return {initialWheelSize.x, initialWheelSize.y + growth, initialWheelSize.z + growth};
}

void UpgradeController::SetWheelSize(bool animate) {
    const int level = UpgradeLevel(UpgradeType::Size);
    if (Wheel* levelWheel = wheel.Get()) {
        engine::Transform& transform = levelWheel->GetTransform();
        // Killed in the unanimated case too, or a running tween would overwrite the scale set
        // here.
        scaleTween.Kill();
        if (animate)
            scaleTween = engine::Tween::Scale(transform, SizeScale(level), 0.5f).SetEase(engine::Ease::OutElastic);
        else
            transform.SetLocalScale(SizeScale(level));
    }
    // The camera gets the new level at once, without waiting for the wheel's tween.
    if (CameraController* rig = CameraController::Instance()) rig->ChangePositionOffset(level);
}

// Mass and Power leave the scale as it is, so the pop is built from the Size level. At 0.05 per
// level and Size level 3, a y of 1 at level 0 jumps to 1.1 and springs back to 1.15.
void UpgradeController::PlayUpradeAnimation() {
    Wheel* levelWheel = wheel.Get();
    if (!levelWheel) return;
    const int level = UpgradeLevel(UpgradeType::Size);
    scaleTween.Kill();
    // The pop jumps one size step down at once and springs back to the proper size.
    levelWheel->GetTransform().SetLocalScale(SizeScale(level - 1));
    scaleTween = engine::Tween::Scale(levelWheel->GetTransform(), SizeScale(level), 0.5f)
                     .From(SizeScale(level - 1))
                     .SetEase(engine::Ease::OutElastic);
}

namespace {

// A short upward sparkle around the wheel, played once per purchase.
engine::ParticleSystem* MakeLevelUpEffect(engine::GameObject& host, UpgradeType type, const engine::Color& color) {
    engine::GameObject* object = engine::GameObject::Create(std::string(UpgradeTypeName(type)) + "LevelUp",
                                                            &host.GetTransform());
    object->GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* effect = object->AddComponent<engine::ParticleSystem>();
    effect->SetPlayOnAwake(false);
    effect->SetLooping(false);
    effect->SetDuration(0.6f);
    // With no steady rate, the single burst of 40 at time 0 is the only emission of each play.
    effect->SetRateOverTime(0.0f);
    effect->SetBursts({{0.0f, 40}});
    effect->SetStartLifetime({0.5f, 0.9f});
    effect->SetStartSpeed({3.0f, 6.0f});
    effect->SetStartSize({0.12f, 0.25f});
    effect->SetStartColor(color);
    effect->SetColorOverLifetime({1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
    effect->SetSizeOverLifetime(1.0f, 0.3f);
    effect->SetShapeAngle(30.0f);
    effect->SetShapeRadius(1.0f);
    effect->SetGravityModifier(0.6f);
    // World space keeps particles already in flight from following the effect's object.
    effect->SetSimulationSpace(engine::ParticleSpace::World);
    // Purchases happen in the menu while the game may be slowed; the sparkle keeps real time.
    effect->SetUseUnscaledTime(true);
    // Made inside an awake hierarchy, it started on creation, before it was told not to.
    effect->Stop(true, engine::ParticleStop::StopEmittingAndClear);
    object->AddComponent<engine::ParticleSystemRenderer>();
    return effect;
}

}  // namespace

UpgradeController* BuildUpgradeController(engine::GameObject& host, Wheel& wheel, Slingshot& slingshot,
                                          const UpgradeTuning& tuning) {
    // The fields are filled in after the component is added, which works because Start reads them
    // only on the first frame.
    auto* controller = host.AddComponent<UpgradeController>();
    controller->wheel = &wheel;
    controller->slingshot = &slingshot;
    controller->wheelMassMinMax = tuning.wheelMassMinMax;
    controller->wheelScaleMultiplier = tuning.wheelScaleMultiplier;
    controller->slignshotPower = tuning.slignshotPower;
    controller->sizeMassGrowth = tuning.sizeMassGrowth;
    // This order has to match the enum values, since Upgrade looks the effects up by value.
    for (UpgradeType type : {UpgradeType::Mass, UpgradeType::Power, UpgradeType::Size})
        controller->levelUpEffects.emplace_back(
            MakeLevelUpEffect(host, type, tuning.effectColors[static_cast<int>(type)]));
    return controller;
}
