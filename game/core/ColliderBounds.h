#pragma once
// A level maker's aid: remembers the collider of its object, once, when its settings are
// edited, so a debug view can draw that collider's bounds as a cyan wire box.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"

class ColliderBounds : public engine::Component {
public:
    /// The collider taken from the object.
    engine::Ref<engine::Collider> objCollider;
    /// True once the collider was taken.
    bool isGet = false;

    /// Colour of the wire box.
    static inline const engine::Color WireColor{0.0f, 1.0f, 1.0f, 1.0f};

    /// Takes the object's collider the first time the settings are edited.
    void OnValidate();
    /// The bounds to draw, or nothing when no collider was taken (or it is gone).
    const engine::Collider* TakenCollider() const { return objCollider.Get(); }
};
