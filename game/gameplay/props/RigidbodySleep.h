#pragma once
// A body that starts at rest: asleep from its first frame, it costs the physics nothing and
// stays where it was placed until something touches it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"

class RigidbodySleep : public engine::Component {
public:
    /// The rigid body on the same object, taken on creation.
    engine::Ref<engine::Rigidbody> rb;

    /// Takes the body.
    void Awake() override;
    /// Puts the body to sleep.
    void Start() override;
};
