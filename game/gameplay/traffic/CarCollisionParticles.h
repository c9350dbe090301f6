#pragma once
// Sparks and dust where a loose car part hits something: a part still on the car never
// spawns any, and each part spawns at most hitCount effects, each collision with spawnChance.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/FixedJoint.h"
#include "game/core/ParticlePoolObject.h"

class CarCollisionParticles : public engine::Component {
public:
    /// Pooled effect spawned where the loose part hits something (none: no effect).
    engine::Ref<ParticlePoolObject> hitEffectAsset;
    /// Probability that a collision spawns an effect.
    float spawnChance = 0.1f;
    /// Effects this part may still spawn.
    int hitCount = 0;

    /// Takes the hit effect from its pool at `position`, facing `rotation`, and returns it
    /// after its duration.
    void SpawnHitEffect(const glm::vec3& position, const glm::quat& rotation);

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Ref<engine::FixedJoint> joint;
};
