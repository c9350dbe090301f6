#pragma once
// Builds the level's wheel from its setup: a big dark tyre with a cylinder collider on its
// side and a rigid body (kinematic until the launch), its visual body, the trail emitter, the
// world-space speed read-out and the smoke the road puffs under it. Also makes road surfaces
// into ground for it.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ParticlePoolObject.h"
#include "game/gameplay/launch/Ground.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/gameplay/launch/WheelSetup.h"
#include "game/gameplay/launch/WheelShake.h"
#include "game/gameplay/launch/WheelTrail.h"
#include "game/gameplay/launch/WheelUI.h"

/// What BuildWheel made. Valid while the scene is being built.
struct WheelBuild {
    /// The wheel (on the root object, with the body, the collider and the shake).
    Wheel* wheel = nullptr;
    /// Its take-off feedback.
    WheelShake* shake = nullptr;
    /// The trail under it.
    WheelTrail* trail = nullptr;
    /// The speed read-out over it.
    WheelUI* ui = nullptr;
    /// The visual body (what shakes).
    engine::GameObject* wheelHolder = nullptr;
    /// The smoke of a ground contact, a pooled template kept for the whole run; give it to
    /// every Ground (MakeGround) of the level.
    ParticlePoolObject* smokeEffectAsset = nullptr;
    /// The tyre radius it was built with.
    float radius = 0.0f;
};

/// Creates the wheel under `parent` (the scene's root when null) at world `position`, upright
/// with its axle along x. Built in a loading scene, it wakes with the scene.
WheelBuild BuildWheel(const WheelSetup& setup, engine::Transform* parent, const glm::vec3& position);

/// The run's smoke template for this setup (its width, burst and colour): made on the first
/// ask with that setup, then shared.
ParticlePoolObject* WheelSmokeAsset(const WheelSetup& setup);

/// Puts `surface` (an object with a collider) on the ground layer and lets it puff `smoke`.
Ground* MakeGround(engine::GameObject& surface, ParticlePoolObject* smoke);
