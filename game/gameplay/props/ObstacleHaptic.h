#pragma once
// A roadside obstacle that only answers the wheel with a light pulse of the pad, once.

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

class ObstacleHaptic : public engine::Component {
public:
    /// Layers whose colliders set the pulse off (the wheel's).
    int interactableMask = 0;
    /// False once it has pulsed.
    bool interactable = true;

    /// Pulses on the first entry of a collider of the mask's layers.
    void OnTriggerEnter(engine::Collider& other) override;
};
