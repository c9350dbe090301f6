#pragma once
// World-wide physics settings and queries of the current runtime: gravity, the layer
// collision matrix and ray casts.

#include <limits>

#include <glm/glm.hpp>

#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics {
public:
    /// Every layer.
    static constexpr int AllLayers = LayerMask::AllLayers;
    /// Ray length used when none is given (rays are cut at this length).
    static constexpr float MaxRayLength = 1.0e4f;

    /// Nearest collider along the ray from `origin` in `direction` (any length, not zero)
    /// within `maxDistance`, whose object's layer is in `layerMask`. Disabled colliders are
    /// never hit; triggers are hit when `triggers` (or the global setting) says so.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = MaxRayLength, int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// As above, when only whether something is hit matters.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = MaxRayLength,
                        int layerMask = AllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Gravity acceleration in world units per second squared; (0, -9.81, 0) by default.
    static glm::vec3 Gravity();
    /// Sets gravity for every body.
    static void SetGravity(const glm::vec3& value);
    /// Lets the colliders of layers `a` and `b` (0..31) collide or not; all pairs collide by default.
    static void SetLayerCollision(int a, int b, bool collide);
    /// Stops (or restarts) collisions between layers `a` and `b`.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true) { SetLayerCollision(a, b, !ignore); }
    /// True when layers `a` and `b` do not collide.
    static bool GetIgnoreLayerCollision(int a, int b);
    /// Moves, turns and scalings of transforms made by game code reach the physics world at
    /// the next physics step; this applies them at once, for a query right after a move.
    static void SyncTransforms();
    /// Whether ray casts hit triggers when a call says UseGlobal; true by default.
    static bool QueriesHitTriggers();
    /// Sets whether ray casts hit triggers by default.
    static void SetQueriesHitTriggers(bool value);
};

}  // namespace engine
