#pragma once
// The trail under the wheel: keeps its emitter at the wheel's lowest point, and starts it
// when the wheel is launched (resting in the slingshot it leaves no trail).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

class Wheel;

class WheelTrail : public engine::Component {
public:
    /// The emitter started at the launch (on this object when not set).
    engine::Ref<engine::ParticleSystem> trail;

    /// Finds the wheel on its object or above, and its emitter.
    void Awake() override;
    /// Starts the emitter when the wheel is launched.
    void Start() override;
    /// Follows the wheel's lowest point.
    void Update() override;

    /// Plays the trail.
    void Wheel_OnPushed();

private:
    // Heard from the first frame until destruction, also while disabled.
    engine::Subscriptions untilDestroyed;
    engine::Ref<Wheel> wheel;
};
