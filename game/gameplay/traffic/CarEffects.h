#pragma once
// The effects of a car coming apart, made in code as templates (prefabs): sparks and dust
// where a loose part hits something, a burst of shards when the windshield breaks, and the
// smoke a wreck gives off. The first two are pooled; the smoke is copied into each car.

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/ParticlePoolObject.h"

class PoolManager;

/// The effect templates every car of a level shares.
struct CarEffects {
    /// Sparks and dust, facing along the contact normal (pooled).
    engine::Ref<ParticlePoolObject> hitEffect;
    /// Glass shards flying out of the windshield (pooled).
    engine::Ref<ParticlePoolObject> glassBreakEffect;
    /// Dark smoke rising from the engine (copied into each car; plays when the car breaks).
    engine::Ref<engine::ParticleSystem> smoke;

    /// Makes the three templates.
    static CarEffects Make();
    /// Creates the pools of the two pooled effects (`hitCopies` and `glassCopies` copies).
    void CreatePools(PoolManager& pools, int hitCopies = 24, int glassCopies = 6) const;
};
