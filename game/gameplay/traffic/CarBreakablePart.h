#pragma once
// One breakable piece of a car (a body part or a glass pane): its own rigid body and collider,
// held to the car's main body by a fixed joint until the joint breaks.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprite.h"

class CarBreakablePart : public engine::Component {
public:
    /// Picture of the part on the destruction display.
    std::shared_ptr<engine::Sprite> icon;
    /// The part's joint to the main body.
    engine::Ref<engine::FixedJoint> joint;
    /// The part's renderer.
    engine::Ref<engine::MeshRenderer> rend;
    /// The part's rigid body.
    engine::Ref<engine::Rigidbody> rb;
    /// The part's collider.
    engine::Ref<engine::Collider> col;

    /// True once the joint no longer exists (the physics broke and removed it).
    bool IsDestroyed() const { return !joint; }
    /// Picture of the part.
    const std::shared_ptr<engine::Sprite>& Icon() const { return icon; }
    /// The part's renderer, or nullptr.
    engine::MeshRenderer* Renderer() const { return rend.Get(); }
    /// The part's rigid body, or nullptr.
    engine::Rigidbody* Rigidbody() const { return rb.Get(); }
    /// The part's collider, or nullptr.
    engine::Collider* Collider() const { return col.Get(); }

    /// Authoring step: takes the joint, renderer, body and collider of its own object.
    void TakeOwnComponents();
};
