#pragma once
// One brick wall across the finish track. It stands as one intact block until the finish
// turns it into loose bricks (asleep where they stand, so they cost the physics nothing until
// something touches them); when the wheel breaks into it, the bricks go light and fly, the
// camera shakes and the lens pulses, and the finish looses the next wall.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/presentation/CameraShakePreset.h"
#include "game/presentation/ChromaticAberrationPreset.h"

class FinishSegmentWall : public engine::Component {
public:
    /// Mass of a brick once the wheel has broken into the wall: light enough to fly.
    static constexpr float HitBrickMass = 0.01f;
    /// Scaled seconds after the hit at which the bricks go light.
    static constexpr float HitBrickMassDelay = 0.1f;

    /// Mass every brick is given when the wall is put together.
    float brickMass = 1.0f;
    /// Every rigid body below the wall, hidden ones included.
    std::vector<engine::Ref<engine::Rigidbody>> bricks;
    /// Played when the wheel breaks into the wall.
    engine::Ref<engine::ParticleSystem> destroyEffect;
    /// Layers that break the wall (the wheel's).
    int interactableMask = 0;
    /// The intact wall, shown until the wall is loosed.
    engine::Ref<engine::GameObject> simple;
    /// The wall as separate bricks, shown once loosed.
    engine::Ref<engine::GameObject> fractured;
    /// Camera shake when the wheel breaks in.
    CameraShakePreset cameraShakePreset;
    /// Lens pulse when the wheel breaks in.
    ChromaticAberrationPreset chromaticAberrationPreset;
    /// False once broken into.
    bool interactable = true;

    /// Raised when the wheel breaks into the wall.
    engine::Event<> OnWheelEntered;
    /// Raised when the wheel breaks through any wall, with where the wall stands.
    static inline engine::RunEvent<glm::vec3> OnAnyWallHit;

    /// Collects every rigid body below the wall again and gives each brickMass (run after
    /// the wall's bricks or brickMass change).
    void CollectBricks();
    /// Hides the intact wall, shows the bricks and puts every brick to sleep where it stands.
    void DetachBricks();
    /// Gives every brick `mass`.
    void SetBrickMass(float mass);

    /// The first entry of a collider on one of interactableMask's layers breaks the wall.
    void OnTriggerEnter(engine::Collider& other) override;
};
