/*
 * Connects the runtime's subsystem calls to the Bullet-side implementation: stepping, removal of
 * destroyed components and counts are passed on to one owned WorldImpl, and the real time spent
 * stepping is added up here.
 */
#include "engine/physics/PhysicsWorld.h"

#include <chrono>

#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<detail::WorldImpl>()) {}

// Defaulted here, where WorldImpl is a complete type, because the unique_ptr must be able to
// delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() { return Runtime::Current().GetOrCreateSubsystem<PhysicsWorld>(); }

void PhysicsWorld::StepPhysics(float step) {
    const auto start = std::chrono::steady_clock::now();
    impl->Step(step);
    // Adds measured wall-clock time, not the simulated `step`.
    secondsStepped += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PhysicsWorld::OnComponentDestroyed(Component& component) {
    // Components leave in OnDisable; this catches one destroyed without being disabled first.
    if (auto* c = dynamic_cast<Collider*>(&component)) impl->RemoveCollider(*c);
    else if (auto* b = dynamic_cast<Rigidbody*>(&component)) impl->RemoveBody(*b);
    else if (auto* j = dynamic_cast<FixedJoint*>(&component)) impl->RemoveJoint(*j);
}

PhysicsStats PhysicsWorld::Stats() const { return impl->Stats(); }

}  // namespace engine
