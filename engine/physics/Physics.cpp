/*
 * Forwards each call to the world that is current at that moment and keeps no state of its own, so
 * settings and queries follow whichever world that is.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

namespace {
detail::WorldImpl& World() { return PhysicsWorld::Current().Impl(); }
}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return World().Raycast(origin, direction, maxDistance, layerMask, triggers, &hit);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The null hit pointer marks a call that wants only the yes-or-no answer.
    return World().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}

glm::vec3 Physics::Gravity() { return World().Gravity(); }

void Physics::SetGravity(const glm::vec3& value) { World().SetGravity(value); }

void Physics::SetLayerCollision(int a, int b, bool collide) { World().SetLayerCollision(a, b, collide); }

// Negated because the world answers whether the layers collide; IgnoreLayerCollision negates in
// the same way when setting, so both agree.
bool Physics::GetIgnoreLayerCollision(int a, int b) { return !World().LayersCollide(a, b); }

void Physics::SyncTransforms() { World().SyncTransforms(); }

bool Physics::QueriesHitTriggers() { return World().QueriesHitTriggers(); }

void Physics::SetQueriesHitTriggers(bool value) { World().SetQueriesHitTriggers(value); }

}  // namespace engine
