/*
 * Builds the particle templates for hits, breaking glass and smoke entirely in code. Burst and
 * Pooled supply what the two one-shot effects share, while the smoke is set up by hand because it
 * loops and must wait to be started. Make only builds the templates; CreatePools is a separate
 * step that registers the two pooled ones with a PoolManager.
 */
#include "game/gameplay/traffic/CarEffects.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "game/core/PoolManager.h"

namespace {

using engine::ParticleSystem;
using engine::ParticleSystemRenderer;

// One burst, world space, played whenever the pooled copy is taken out.
ParticleSystem* Burst(engine::GameObject& object, int count, float duration) {
    auto* system = object.AddComponent<ParticleSystem>();
    system->SetLooping(false);
    system->SetPlayOnAwake(true);
    system->SetDuration(duration);
    // No continuous emission: the burst of `count` particles at time 0 is all the system gives
    // off.
    system->SetRateOverTime(0.0f);
    system->SetBursts({{0.0f, count}});
    system->SetSimulationSpace(engine::ParticleSpace::World);
    return system;
}

// Particles drawn as soft dots that cover what is behind them (dust, smoke).
std::shared_ptr<engine::Material> SoftCover() {
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Particle, "Soft Cover");
    material->SetBlend(engine::BlendMode::Transparent);
    return material;
}

// Marks the template as poolable and records its main particle system, the one on the same object.
// A child system such as the dust is not recorded, so its timing has to fit within the main one's.
ParticlePoolObject* Pooled(engine::GameObject& object, ParticleSystem* system) {
    auto* pooled = object.AddComponent<ParticlePoolObject>();
    pooled->particle = system;
    return pooled;
}

}  // namespace

CarEffects CarEffects::Make() {
    CarEffects effects;

    // Sparks streak out along the contact normal (+z); dust puffs round them.
    engine::GameObject* hit = engine::GameObject::CreatePrefab("CarHitEffect");
    // The duration also decides when SpawnHitEffect hands the copy back, so it must outlast the
    // particles. Sparks live at most 0.55 s and dust 0.95 s, both under 1.0 s; raise the duration
    // along with any longer lifetime, or particles are cut off.
    ParticleSystem* sparks = Burst(*hit, 22, 1.0f);
    sparks->SetShape(engine::ParticleShape::Cone);
    sparks->SetShapeAngle(40.0f);
    sparks->SetShapeRadius(0.1f);
    sparks->SetStartSpeed({6.0f, 15.0f});
    sparks->SetStartLifetime({0.2f, 0.55f});
    sparks->SetStartSize({0.06f, 0.14f});
    sparks->SetStartColorRange({1.0f, 0.95f, 0.6f, 1.0f}, {1.0f, 0.55f, 0.12f, 1.0f});
    sparks->SetColorOverLifetime({1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.3f, 0.1f, 0.0f});
    sparks->SetSizeOverLifetime(1.0f, 0.4f);
    sparks->SetGravityModifier(1.5f);
    auto* sparkLook = hit->AddComponent<ParticleSystemRenderer>();
    sparkLook->SetRenderMode(engine::ParticleRenderMode::StretchedBillboard);
    sparkLook->SetVelocityScale(0.04f);
    // A child of the hit object, so one pooled copy carries both sparks and dust and places them
    // together.
    engine::GameObject* dust = engine::GameObject::Create("Dust", &hit->GetTransform());
    ParticleSystem* puffs = Burst(*dust, 8, 1.0f);
    puffs->SetShape(engine::ParticleShape::Sphere);
    puffs->SetShapeRadius(0.25f);
    puffs->SetStartSpeed({0.8f, 2.5f});
    puffs->SetStartLifetime({0.5f, 0.95f});
    puffs->SetStartSize({0.35f, 0.7f});
    puffs->SetStartColor({0.55f, 0.52f, 0.48f, 0.55f});
    puffs->SetColorOverLifetime({1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
    puffs->SetSizeOverLifetime(0.6f, 1.8f);
    dust->AddComponent<ParticleSystemRenderer>()->SetMaterial(SoftCover());
    effects.hitEffect = Pooled(*hit, sparks);

    // Shards burst out of the pane and glint as they fall.
    engine::GameObject* glass = engine::GameObject::CreatePrefab("GlassBreakEffect");
    // As with the hit effect, the 1.3 s duration stays just above the longest shard lifetime of
    // 1.25 s.
    ParticleSystem* shards = Burst(*glass, 46, 1.3f);
    shards->SetShape(engine::ParticleShape::Sphere);
    shards->SetShapeRadius(0.45f);
    shards->SetStartSpeed({2.5f, 9.0f});
    shards->SetStartLifetime({0.5f, 1.25f});
    shards->SetStartSize({0.05f, 0.13f});
    shards->SetStartColorRange({0.85f, 0.95f, 1.0f, 1.0f}, {0.55f, 0.8f, 1.0f, 0.9f});
    shards->SetColorOverLifetime({1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
    shards->SetGravityModifier(1.3f);
    auto* shardLook = glass->AddComponent<ParticleSystemRenderer>();
    shardLook->SetRenderMode(engine::ParticleRenderMode::StretchedBillboard);
    shardLook->SetVelocityScale(0.02f);
    effects.glassBreakEffect = Pooled(*glass, shards);

    // Smoke: a steady column that rises, spreads and thins out; emits up (+z turned to +y).
    engine::GameObject* smoke = engine::GameObject::CreatePrefab("CarSmoke");
    smoke->GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* column = smoke->AddComponent<ParticleSystem>();
    column->SetLooping(true);
    // The smoke stays off until something plays it, so an intact car that carries a copy does not
    // smoke.
    column->SetPlayOnAwake(false);
    column->SetDuration(2.0f);
    // At 14 particles a second living 1.6 to 2.6 s, roughly 22 to 36 are alive at once when the
    // column is steady. Raising the rate or the lifetime raises that number in proportion.
    column->SetRateOverTime(14.0f);
    column->SetShape(engine::ParticleShape::Cone);
    column->SetShapeAngle(14.0f);
    column->SetShapeRadius(0.35f);
    column->SetStartSpeed({0.9f, 1.8f});
    column->SetStartLifetime({1.6f, 2.6f});
    column->SetStartSize({0.5f, 0.8f});
    column->SetStartColorRange({0.16f, 0.16f, 0.17f, 0.7f}, {0.32f, 0.31f, 0.3f, 0.6f});
    column->SetColorOverLifetime({1.0f, 1.0f, 1.0f, 1.0f}, {1.3f, 1.3f, 1.3f, 0.0f});
    column->SetSizeOverLifetime(0.6f, 2.6f);
    column->SetGravityModifier(-0.04f);
    // Smoke already emitted stays where it is in the world if the object carrying it moves.
    column->SetSimulationSpace(engine::ParticleSpace::World);
    smoke->AddComponent<ParticleSystemRenderer>()->SetMaterial(SoftCover());
    effects.smoke = column;
    return effects;
}

void CarEffects::CreatePools(PoolManager& pools, int hitCopies, int glassCopies) const {
    // An effect that is not set is skipped, so one pool can be made without the other.
    if (const ParticlePoolObject* hit = hitEffect.Get()) pools.CreatePool(hit->GetGameObject(), hitCopies);
    if (const ParticlePoolObject* glass = glassBreakEffect.Get()) pools.CreatePool(glass->GetGameObject(), glassCopies);
}
