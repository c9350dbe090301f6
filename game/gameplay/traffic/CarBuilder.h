#pragma once
// Builds a whole car from its asset: the root with the car's components, the model with its
// kinematic main body, visual wheels, jointed body parts and glass panes, the windshield with
// its hidden pieces, the smoke, the arming trigger and the slow-motion trigger. The car comes
// out unarmed: every collider off, so until the wheel comes close it costs the physics step
// next to nothing.

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/ParticlePoolObject.h"
#include "game/gameplay/traffic/CarAsset.h"
#include "game/gameplay/traffic/CarMeshes.h"
#include "game/gameplay/traffic/HitBrace.h"
#include "game/gameplay/traffic/TrafficLayers.h"
#include "game/presentation/CameraShakePreset.h"
#include "game/presentation/SlowmotionPreset.h"

class Car;
class CoinCollect;

/// What every car of a level shares: the pooled effect and coin templates, the shakes and
/// the slow motion of a hit.
struct CarBuildOptions {
    /// Pooled sparks and dust of a loose part hitting something (none: no effect).
    engine::Ref<ParticlePoolObject> hitEffect;
    /// Pooled shards of the windshield breaking (none: no effect).
    engine::Ref<ParticlePoolObject> glassBreakEffect;
    /// Smoke template copied into each car (none: no smoke).
    engine::Ref<engine::ParticleSystem> smoke;
    /// Pooled coin award paid per broken joint (none: nothing paid).
    engine::Ref<CoinCollect> coinCollect;
    /// Shake of the camera when the wheel arms a car.
    CameraShakePreset armShake{{0.35f, 0.35f, 2.0f}, 0.45f, 18.0f};
    /// Layers that arm a car (the wheel's).
    int armMask = engine::LayerMask::Of(TrafficLayers::Wheel);
    /// Slow motion of a hit, given to each car's slow-motion trigger.
    SlowmotionPreset slowmotionPreset;
    /// Every this-many crashed cars get the full crash view.
    int carCrashToShowUniqueCam = 3;
    /// How the strength of the wheel's hit scales each car's break forces.
    HitBrace hitBrace;
    /// Meshes shared by the level's cars (none: each car makes its own).
    std::shared_ptr<CarMeshes> meshes;
};

/// Builds a car of `asset` under `parent` (the active scene's root when null) at the world
/// `position` and `rotation`. Its components start running at once; it drives at the
/// asset's speed until the level controller stops it.
Car* BuildCar(const CarAsset& asset, engine::Transform* parent, const glm::vec3& position, const glm::quat& rotation,
              const CarBuildOptions& options = {});
