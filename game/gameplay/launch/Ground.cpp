/*
 * Answers each contact of the wheel with a puff of smoke. The collision handler passes on only
 * hits that belong to a wheel and works out the place, then the spawn method borrows an effect
 * from the pool.
 */
#include "game/gameplay/launch/Ground.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/core/PoolManager.h"
#include "game/gameplay/launch/Wheel.h"

void Ground::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider) return;
    // The search climbs the parents, so a collider on a child object of the wheel counts too.
    const Wheel* wheel = collision.GetGameObject().GetComponentInParent<Wheel>();
    if (!wheel) return;
    const ParticlePoolObject* asset = smokeEffectAsset.Get();
    const glm::quat rotation = asset ? asset->GetTransform().Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    SpawnSmokeEffect(wheel->GetTransform().Position() + glm::vec3(0.0f, -1.0f, 0.0f), rotation);
}

void Ground::SpawnSmokeEffect(const glm::vec3& position, const glm::quat& rotation) {
    const ParticlePoolObject* asset = smokeEffectAsset.Get();
    PoolManager* pools = PoolManager::Instance();
    if (!asset || !pools) return;
    ParticlePoolObject* smoke = pools->ReuseObject(*asset, position, rotation);
    if (!smoke) return;
    const engine::ParticleSystem* particles = asset->ParticleSystem();
    // The delay is read from the asset, not from the borrowed copy; with no particle system it is
    // 0.
    smoke->Destroy(particles ? particles->Duration() : 0.0f);
}
