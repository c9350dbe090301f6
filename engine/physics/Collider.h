#pragma once
// Base of every collider. A collider belongs to the nearest Rigidbody at or above its object
// and moves with it; without one it is static. A trigger reports overlaps instead of pushing.

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Rigidbody;
namespace detail {
class WorldImpl;
struct ColliderRecord;
}  // namespace detail

class Collider : public Component {
public:
    /// A solid collider, not yet in any world.
    Collider() = default;
    /// Copies the settings only; the copy joins the world when it is enabled.
    Collider(const Collider& other);
    /// Leaves nothing behind: the world forgot it when it was disabled.
    ~Collider() override;

    /// True when the collider reports overlaps (OnTriggerEnter/Exit) instead of colliding.
    bool IsTrigger() const { return isTrigger; }
    /// Switches between trigger and solid; applies from the next physics step or query.
    void SetIsTrigger(bool value);
    /// The body this collider moves with, or nullptr (static, or not running).
    Rigidbody* AttachedRigidbody() const;
    /// World-space box around the collider as placed now (also while it is disabled).
    engine::Bounds Bounds() const;
    /// The collider's geometry in its object's local space.
    virtual ColliderShape Shape() const = 0;

    /// Joins the physics world (as part of the nearest body above, or static).
    void OnEnable() final;
    /// Leaves the world and tells every collider it touched that the contact ended.
    void OnDisable() final;

protected:
    /// Tells the world that Shape() changed; the new shape applies from the next step or query.
    void ShapeChanged();

private:
    friend class detail::WorldImpl;
    detail::ColliderRecord* record = nullptr;  // set while the collider is in the world
    bool isTrigger = false;
};

}  // namespace engine
