#pragma once
// A surface the wheel drives on: every contact of the wheel with it (bounces too) puffs smoke
// one unit below the wheel's centre.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ParticlePoolObject.h"

class Ground : public engine::Component {
public:
    /// The pooled smoke effect (none: no smoke).
    engine::Ref<ParticlePoolObject> smokeEffectAsset;

    /// A contact with the wheel puffs smoke under it.
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// Takes a smoke effect from its pool at `position` and returns it after its duration.
    void SpawnSmokeEffect(const glm::vec3& position, const glm::quat& rotation);
};
