#pragma once
// A pooled particle effect: the caller plays it and returns it after its duration.

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/PoolObject.h"

class ParticlePoolObject : public PoolObject {
public:
    /// The particle system on the same object (taken on creation when not set).
    engine::Ref<engine::ParticleSystem> particle;

    /// The particle system, or nullptr.
    engine::ParticleSystem* ParticleSystem() const { return particle.Get(); }

    /// Takes the particle system of its own object when none is set.
    void Awake() override;
};
