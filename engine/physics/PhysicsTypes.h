#pragma once
// Small value types shared by the physics components: force modes, per-axis freezes,
// collision detection modes, trigger handling of queries and layer masks.

#include <cstdint>

namespace engine {

/// How AddForce and its relatives interpret their vector.
enum class ForceMode {
    Force,           // newtons, integrated over the next physics step (mass matters)
    Acceleration,    // units per second squared over the next step (mass ignored)
    Impulse,         // newton seconds, applied at once (mass matters)
    VelocityChange,  // units per second, applied at once (mass ignored)
};

/// Axes on which a body may not move or turn, in world axes. Combine with | and &.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

/// Union of two constraint sets.
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
/// Common part of two constraint sets.
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
/// Every constraint not in the set.
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<std::uint32_t>(a) &
                                             static_cast<std::uint32_t>(RigidbodyConstraints::FreezeAll));
}
/// True when `set` holds every flag of `flags`.
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flags)) == static_cast<std::uint32_t>(flags);
}

/// Discrete tests overlaps at each step; continuous also sweeps fast bodies so that they do
/// not pass through thin colliders.
enum class CollisionDetectionMode { Discrete, Continuous };

/// Whether a query (ray cast) reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

/// Layer masks: bit n stands for layer n (0..31).
namespace LayerMask {
/// Every layer.
inline constexpr int AllLayers = ~0;
/// The mask that holds only `layer` (0..31).
constexpr int Of(int layer) { return static_cast<int>(1u << static_cast<unsigned>(layer & 31)); }
/// True when `layer` is in `mask`.
constexpr bool Contains(int mask, int layer) {
    return (static_cast<unsigned>(mask) & (1u << static_cast<unsigned>(layer & 31))) != 0;
}
}  // namespace LayerMask

}  // namespace engine
