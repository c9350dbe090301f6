/*
 * Ties a collider to the physics world through its record: without one, setters only store the
 * value, and with one they also notify the world that the record belongs to.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

// The record is left null, so the copy does not pass for the original's entry in the world.
Collider::Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {}

Collider::~Collider() = default;

void Collider::SetIsTrigger(bool value) {
    if (isTrigger == value) return;
    isTrigger = value;
    if (record) detail::WorldImpl::Of(*record).ColliderChanged(*this);
}

Rigidbody* Collider::AttachedRigidbody() const { return record ? detail::WorldImpl::BodyOf(*record) : nullptr; }

engine::Bounds Collider::Bounds() const { return Shape().WorldBounds(GetTransform().LocalToWorld()); }

void Collider::OnEnable() { PhysicsWorld::Current().Impl().AddCollider(*this); }

void Collider::OnDisable() {
    if (record) detail::WorldImpl::Of(*record).RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    if (record) detail::WorldImpl::Of(*record).ColliderChanged(*this);
}

}  // namespace engine
