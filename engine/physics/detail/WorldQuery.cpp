// Ray casts against the Bullet world, filtered by layer mask and the trigger setting.

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::detail {

namespace {

// Bullet's nearest-hit callback, narrowed to the colliders the query may see. A body's
// objects carry the layers of all its colliders; the collider actually hit is checked here.
class NearestHit : public btCollisionWorld::ClosestRayResultCallback {
public:
    NearestHit(const btVector3& from, const btVector3& to, std::uint32_t mask, bool hitTriggers)
        : ClosestRayResultCallback(from, to), mask(mask), hitTriggers(hitTriggers) {}

    // Coarse test per Bullet object: layerBits may match through one collider of a body while the
    // ray strikes another, so addSingleResult tests the layer again. Objects without a tag are
    // never hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* tag = static_cast<const ObjectTag*>(o->getUserPointer());
        if (!tag) return false;
        if (tag->isTrigger && !hitTriggers) return false;
        return (tag->layerBits & mask) != 0;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const auto* tag = static_cast<const ObjectTag*>(r.m_collisionObject->getUserPointer());
        ColliderRecord* c = tag ? tag->single : nullptr;
        // For a compound shape Bullet passes the child's index in m_triangleIndex, so solids must
        // keep the order of the compound's children or the hit is credited to the wrong collider.
        if (!c && tag && tag->body && r.m_localShapeInfo) {
            const int i = r.m_localShapeInfo->m_triangleIndex;
            if (i >= 0 && static_cast<std::size_t>(i) < tag->body->solids.size())
                c = tag->body->solids[static_cast<std::size_t>(i)];
        }
        // Returning the unchanged fraction leaves the ray at its current length, so a collider
        // behind this one can still be found.
        if (!c || !((mask >> c->layer) & 1u)) return m_closestHitFraction;
        // Bullet reports only hits within the current closest fraction, so the last one stored
        // here is the nearest.
        hit = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    ColliderRecord* hit = nullptr;

private:
    std::uint32_t mask;
    bool hitTriggers;
};

}  // namespace

bool WorldImpl::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                        QueryTriggerInteraction triggers, RaycastHit* out) {
    const float length = glm::length(direction);
    // The negated comparisons also turn away NaN. On any false return, out is left untouched.
    if (!(length > 1e-12f) || !(maxDistance > 0.0f)) return false;
    // Applies queued component changes first; SyncTransforms is not called here.
    Flush();
    const float distance = std::min(maxDistance, Physics::MaxRayLength);
    const glm::vec3 dir = direction / length;
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * distance);
    const bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers
                                                                            : triggers == QueryTriggerInteraction::Collide;
    NearestHit cb(from, to, static_cast<std::uint32_t>(layerMask), hitTriggers);
    world->rayTest(from, to, cb);
    if (!cb.hasHit() || !cb.hit) return false;
    if (out) {
        out->point = ToGlm(cb.m_hitPointWorld);
        const btVector3 n = cb.m_hitNormalWorld;
        out->normal = n.length2() > 0.0f ? ToGlm(n.normalized()) : glm::vec3(0.0f);
        // The fraction is of the capped length, not of maxDistance or the length of direction: a
        // 50 unit ray hit at 0.2 gives 10.
        out->distance = cb.m_closestHitFraction * distance;
        out->collider = cb.hit->collider;
        out->rigidbody = BodyOf(*cb.hit);
    }
    return true;
}

}  // namespace engine::detail
