#pragma once
// A car of the traffic: its broken state and its two events. The damage and reward
// components on the same car do all their work in reaction to these events; the car itself
// knows nothing of them.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

class CarModel;

class Car : public engine::Component {
public:
    /// Smoke started when the car breaks.
    engine::Ref<engine::ParticleSystem> smoke;
    /// Elevation angle in degrees of the wheel's jump toward this car.
    float jumpHeight = 15.0f;
    /// The physical model in the car's hierarchy.
    engine::Ref<::CarModel> carModel;

    /// Raised when the car breaks (SetBroken), never when the car is destroyed. The name is
    /// the game's own and is kept; it hides Component::OnDestroy, so Car has no destroy step
    /// of its own (the runtime still calls the base one through Component), and
    /// `car->OnDestroy()` raises this event. Listen to it as `Listen(car->OnDestroy, ...)`.
    engine::Event<> OnDestroy;
    /// Raised once on the car's first frame, with its model.
    engine::Event<::CarModel*> OnCarModelInitialized;

    /// True once SetBroken has run; never reset.
    bool IsBroken() const { return isBroken; }
    /// The jump elevation handed to the wheel.
    float JumpHeight() const { return jumpHeight; }
    /// The car's model, or nullptr.
    ::CarModel* CarModel() const { return carModel.Get(); }

    /// Counts the crash, marks the car broken, starts the smoke and raises OnDestroy.
    void SetBroken();

    // Lifecycle steps. There is no OnDestroy step here: that name is the event above.
    void Start() override;

private:
    bool isBroken = false;
};
