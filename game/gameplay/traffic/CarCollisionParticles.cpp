/*
 * Spawns a pooled effect where a part that has lost its joint hits something. Awake looks the
 * joint up once, OnCollisionEnter filters by joint, hitCount and a random roll, and SpawnHitEffect
 * places the pooled copy at the first contact.
 */
#include "game/gameplay/traffic/CarCollisionParticles.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "game/core/PoolManager.h"

namespace {

// A rotation whose forward (+z) axis points along `direction`.
glm::quat FacingAlong(const glm::vec3& direction) {
    const float length = glm::length(direction);
    if (!(length > 1e-6f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 forward = direction / length;
    // A floor normal (0, 1, 0) is parallel to the usual up and would leave the sideways axis
    // undefined, so +x replaces it near vertical.
    const glm::vec3 up = std::abs(forward.y) > 0.99f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::quatLookAtLH(forward, up);  // the engine's convention: +z forward, +y up
}

}  // namespace

void CarCollisionParticles::Awake() { joint = GetComponent<engine::FixedJoint>(); }

void CarCollisionParticles::OnCollisionEnter(const engine::Collision& collision) {
    if (hitCount < 1 || joint) return;
    // With spawnChance 0.1 a roll of 0.07 passes and uses up one hit; a roll of 0.4 leaves
    // hitCount unchanged.
    if (!(spawnChance >= engine::Random::Value())) return;
    hitCount -= 1;
    if (collision.ContactCount() == 0) return;
    const engine::ContactPoint& contact = collision.GetContact(0);
    SpawnHitEffect(contact.point, FacingAlong(contact.normal));
}

void CarCollisionParticles::SpawnHitEffect(const glm::vec3& position, const glm::quat& rotation) {
    ParticlePoolObject* asset = hitEffectAsset.Get();
    PoolManager* pools = PoolManager::Instance();
    if (!asset || !pools) return;
    ParticlePoolObject* effect = pools->ReuseObject(*asset, position, rotation);
    if (!effect) return;
    const engine::ParticleSystem* particles =
        asset->ParticleSystem() ? asset->ParticleSystem() : asset->GetComponent<engine::ParticleSystem>();
    effect->Destroy(particles ? particles->Duration() : 0.0f);
}
