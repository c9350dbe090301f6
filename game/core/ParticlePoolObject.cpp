/*
 * Looks up the effect's particle system on creation unless one was already set.
 */
#include "game/core/ParticlePoolObject.h"

void ParticlePoolObject::Awake() {
    PoolObject::Awake();
    if (!particle) particle = GetComponent<engine::ParticleSystem>();
}
