#pragma once
// On the wheel: notes each car it hits, once per car, at the first contact of the wheel with
// that car's body, with where and how fast it struck. The crunch of the hit and the recording
// of the crash listen to it; the hit goes into the event trace too ("OnCarHit", arg: the
// impact speed), so a run can be checked against the moment the wheel met each car.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "game/gameplay/traffic/Car.h"

class WheelCarHits : public engine::Component {
public:
    /// Raised at each car's first hit: the car, the contact point and the impact speed.
    static inline engine::RunEvent<Car*, glm::vec3, float> OnAnyCarHit;

    /// A first contact with a car not yet hit raises OnAnyCarHit.
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    std::vector<engine::Ref<Car>> carsHit;
};
