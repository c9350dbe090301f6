#pragma once
// Applies the saved upgrade levels to the level's wheel and slingshot on the level's first
// frame, and each purchase the moment it is made: Mass sets the wheel's mass, Power the
// slingshot's power ceiling, Size the wheel's scale (and the camera makes room for it).

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/MonoSingleton.h"
#include "game/core/UpgradeType.h"

class Wheel;
class Slingshot;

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

    // Implementation: the owner of this feature fills in the lifecycle and state below.
    void Start() override;

private:
    glm::vec3 initialWheelSize{0.0f};
};
