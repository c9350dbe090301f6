#pragma once
// The physical model of a car: a main body, visual wheels, and breakable body parts and glass
// panes, each held to the main body by a fixed joint. The arrays are filled once when the car
// is built (FillArrays) and never recomputed during play.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"

class CarBreakablePart;

class CarModel : public engine::Component {
public:
    /// The main body every part is jointed to.
    engine::Ref<engine::Rigidbody> mainBody;
    /// The main body's collider.
    engine::Ref<engine::Collider> mainCollider;
    /// Parent of the visual wheels.
    engine::Ref<engine::Transform> wheelsHolder;
    /// Every node below wheelsHolder, the holder itself excluded.
    std::vector<engine::Ref<engine::Transform>> wheels;
    /// Parent of the breakable body parts.
    engine::Ref<engine::Transform> bodiesHolder;
    /// Every breakable part in the model's hierarchy, glass panes included.
    std::vector<engine::Ref<CarBreakablePart>> bodiesPart;
    /// Parent of the glass panes.
    engine::Ref<engine::Transform> glassesHolder;
    /// Every fixed joint below glassesHolder.
    std::vector<engine::Ref<engine::FixedJoint>> glasses;
    /// Every fixed joint below bodiesHolder.
    std::vector<engine::Ref<engine::FixedJoint>> bodies;

    /// The main body, or nullptr.
    engine::Rigidbody* MainBody() const { return mainBody.Get(); }
    /// The main body's collider, or nullptr.
    engine::Collider* MainCollider() const { return mainCollider.Get(); }
    /// The visual wheels.
    const std::vector<engine::Ref<engine::Transform>>& Wheels() const { return wheels; }
    /// The breakable parts.
    const std::vector<engine::Ref<CarBreakablePart>>& BodiesPart() const { return bodiesPart; }
    /// The body-part joints.
    const std::vector<engine::Ref<engine::FixedJoint>>& Bodies() const { return bodies; }
    /// The glass joints.
    const std::vector<engine::Ref<engine::FixedJoint>>& Glasses() const { return glasses; }

    /// Authoring step: fills the four arrays from the holders and the model's hierarchy
    /// (hidden objects included, hierarchy order).
    void FillArrays();
};
