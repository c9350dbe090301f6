#pragma once
// Speed lines: a particle effect that travels ahead of the wheel and stretches its particles
// in proportion to the wheel's speed. Because the stretch counts the physics step, it shrinks
// in slow motion with the game.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "game/core/GameC.h"
#include "game/gameplay/launch/Wheel.h"

class WarpEffectController : public engine::Component {
public:
    /// The warp effect.
    engine::Ref<engine::ParticleSystem> warpEffect;
    /// The effect's position relative to the wheel, in world axes.
    glm::vec3 moveOffset{0.0f, 0.0f, 100.0f};
    /// Stretch factor: velocity scale = wheel speed x physics step x this.
    float velocityScale = 200.0f;
    /// The present level's wheel, taken at each level load.
    engine::Ref<Wheel> wheel;
    /// The wheel's rigid body.
    engine::Ref<engine::Rigidbody> wheelRigidbody;
    /// The wheel's object.
    engine::Ref<engine::GameObject> wheelTransform;
    /// The renderer of warpEffect, taken on creation.
    engine::Ref<engine::ParticleSystemRenderer> warpEffectRend;

    /// Takes the effect's renderer and leaves its particles unstretched.
    void Awake() override;
    /// Listens to level loads.
    void OnEnable() override;
    /// Takes the wheel of the level that has loaded.
    void OnLevelLoaded(int level);
    /// Carries the effect with the wheel and stretches it by the wheel's speed.
    void FixedUpdate() override;

private:
    // Takes the renderer once the effect is known (a builder may set warpEffect after creation).
    void TakeRenderer();
};
