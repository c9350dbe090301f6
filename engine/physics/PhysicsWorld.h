#pragma once
// The physics world of one runtime: a subsystem that steps the simulation inside the frame
// loop's fixed steps and then tells components of joint breaks, triggers and collisions.
// Created on demand by the first physics component (Runtime::GetOrCreateSubsystem).

#include <cstddef>
#include <memory>

#include "engine/core/Runtime.h"

namespace engine {

namespace detail {
class WorldImpl;
}

/// Counts that show what the world costs.
struct PhysicsStats {
    std::size_t bodies = 0;         // bodies taking part (parked ones included)
    std::size_t awakeBodies = 0;    // dynamic bodies in the solver and awake
    std::size_t sleepingBodies = 0; // dynamic bodies asleep
    std::size_t kinematicBodies = 0;
    std::size_t parkedBodies = 0;   // held still by a kinematic body with every collider off: free
    std::size_t colliders = 0;
    std::size_t activeJoints = 0;   // joints acting in the solver
    std::size_t joints = 0;
    std::size_t contactPairs = 0;   // collider pairs touching now
};

class PhysicsWorld final : public Subsystem {
public:
    /// An empty world with gravity (0, -9.81, 0) and every layer colliding with every other.
    PhysicsWorld();
    /// Frees the Bullet world; components still in it are let go.
    ~PhysicsWorld() override;

    /// The world of the current runtime, created on first use.
    static PhysicsWorld& Current();

    /// One physics step: sync transforms, simulate `step` seconds, write poses back, break
    /// joints over their limits, then send the step's joint breaks and contact callbacks.
    void StepPhysics(float step) override;
    /// Drops a destroyed physics component's records.
    void OnComponentDestroyed(Component& component) override;
    /// Counts of bodies, joints and contacts as of now.
    PhysicsStats Stats() const;
    /// Real seconds spent in StepPhysics since the world was made (what physics costs a run).
    double SecondsStepped() const { return secondsStepped; }

    /// The implementation, for the physics components.
    detail::WorldImpl& Impl() { return *impl; }

private:
    std::unique_ptr<detail::WorldImpl> impl;
    double secondsStepped = 0.0;
};

}  // namespace engine
