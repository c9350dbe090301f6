#pragma once
// On the wheel: the heavy crunch of a car hit, played once per car at the first contact of
// the wheel with that car's body, as loud as the impact is fast. The hit goes into the event
// trace too ("OnCarHit", arg: the impact speed), so a run's sound can be checked against it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "game/gameplay/traffic/Car.h"


class WheelHitSound : public engine::Component {
public:
    static constexpr const char* CrunchSound = "crunch";

    /// A first contact with a car not yet hit plays the crunch.
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    std::vector<engine::Ref<Car>> carsHit;
};
