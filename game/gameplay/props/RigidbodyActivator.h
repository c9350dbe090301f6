#pragma once
// A body that hangs where it was placed, frozen, until the wheel comes into its trigger
// volume; then physics takes it and it falls into the wheel's way.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

class RigidbodyActivator : public engine::Component {
public:
    /// Layers whose colliders release the body (the wheel's).
    int interactibleMask = 0;
    /// False once released.
    bool interactible = true;
    /// The rigid body on the same object, taken on creation.
    engine::Ref<engine::Rigidbody> rb;

    /// Takes the body and makes it kinematic: it holds its place and ignores forces.
    void Awake() override;
    /// The first entry of a collider of the mask's layers hands the body to physics.
    void OnTriggerEnter(engine::Collider& other) override;
};
