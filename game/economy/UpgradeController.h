#pragma once
// Applies the saved upgrade levels to the level's wheel and slingshot on the level's first
// frame, and each purchase the moment it is made: Mass sets the wheel's mass, Power the
// slingshot's power ceiling, Size the wheel's scale (and the camera makes room for it).

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/MonoSingleton.h"
#include "game/core/UpgradeType.h"
#include "game/gameplay/launch/Slingshot.h"
#include "game/gameplay/launch/Wheel.h"

class UpgradeController : public MonoSingleton<UpgradeController> {
public:
    /// The level's wheel.
    engine::Ref<Wheel> wheel;
    /// The level's slingshot.
    engine::Ref<Slingshot> slingshot;
    /// One effect per upgrade type, indexed by the UpgradeType value.
    std::vector<engine::Ref<engine::ParticleSystem>> levelUpEffects;
    /// Growth of the wheel's y and z scale per Size level.
    float wheelScaleMultiplier = 0.05f;
    /// Power ceiling added per Power level.
    float slignshotPower = 10.0f;
    /// Share of its mass the wheel gains per Size level (a bigger tyre is a heavier one; 0: none).
    float sizeMassGrowth = 0.0f;
    /// Wheel mass at Mass level 0 (x) and at the top level (y).
    glm::vec2 wheelMassMinMax{0.0f, 0.0f};

    /// Applies a purchase that has just been made.
    void Upgrade(UpgradeType upgradeType);
    /// The Mass level over the top level, 0..1.
    float GetMassUpgradePercent() const;
    /// The single effects, from the saved levels.
    void SetWheelMass();
    void SetSlingshotPower();
    void SetWheelSize(bool animate);
    void PlayUpradeAnimation();

    /// The wheel's local scale as found on the first frame.
    glm::vec3 InitialWheelSize() const { return initialWheelSize; }
    /// The saved level of an upgrade (0 without save data).
    static int UpgradeLevel(UpgradeType type);

    /// Applies all three saved levels without animation and moves the effects to the wheel.
    void Start() override;

private:
    glm::vec3 SizeScale(int sizeLevel) const;

    glm::vec3 initialWheelSize{0.0f};
    // The wheel's running scale tween, so a new one never fights an old one.
    engine::Tweener scaleTween;
};

/// The upgrade tuning of a level.
struct UpgradeTuning {
    /// Wheel mass at Mass level 0 (x) and 20 (y), kg.
    glm::vec2 wheelMassMinMax{25.0f, 70.0f};
    /// Growth of the wheel's y and z scale per Size level (20 levels double it at 0.05).
    float wheelScaleMultiplier = 0.05f;
    /// Power ceiling added per Power level.
    float slignshotPower = 10.0f;
    /// Share of its mass the wheel gains per Size level.
    float sizeMassGrowth = 0.0f;
    /// Colours of the level-up sparkle of Mass, Power and Size.
    engine::Color effectColors[3] = {{0.55f, 0.75f, 1.0f, 1.0f}, {1.0f, 0.45f, 0.25f, 1.0f}, {0.45f, 1.0f, 0.5f, 1.0f}};
};

/// Puts the upgrade controller on `host` for the level's `wheel` and `slingshot`, with one
/// level-up sparkle per upgrade type (children of `host`).
UpgradeController* BuildUpgradeController(engine::GameObject& host, Wheel& wheel, Slingshot& slingshot,
                                          const UpgradeTuning& tuning = {});
