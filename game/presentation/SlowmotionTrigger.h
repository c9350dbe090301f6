#pragma once
// The trigger box on a car that turns a hit into a show: the first time the wheel enters it,
// the wheel hops toward the car, the camera cuts to a crash view, time slows down and the car
// is marked broken. Later entries do nothing. It sits with its box on an object of its own
// below the car (not on the object of the car's body, which hears every collider of the car).

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/traffic/Car.h"
#include "game/presentation/PointOfView.h"
#include "game/presentation/SlowmotionPreset.h"


class SlowmotionTrigger : public engine::Component {
public:
    /// The slow motion of this car's hit.
    SlowmotionPreset slowmotionPreset;
    /// Every this-many crashed cars get the full crash view (at least 1).
    int carCrashToShowUniqueCam = 3;

    /// The crash view for this hit, from the level's car count and the crashes so far.
    PointOfView GetPointOfView() const;
    /// True once the wheel has gone through; further entries are ignored.
    bool Passed() const { return passed; }

    /// Takes its own trigger box and the car among its parents.
    void Awake() override;
    /// Negates its box centre's z unless the trigger object's yaw is 180 degrees, so a car
    /// builder authors the centre on the mirrored side (+z to put the box behind the car).
    void Start() override;
    /// The wheel's first entry starts the hit.
    void OnTriggerEnter(engine::Collider& other) override;
    /// The wheel leaving lets it jump again.
    void OnTriggerExit(engine::Collider& other) override;

    /// The crash view for `carCount` cars in the level and `crashedCars` crashes so far.
    static PointOfView ChooseCrashView(int carCount, int crashedCars, int carCrashToShowUniqueCam);

private:
    engine::Routine ShowCrashRoutine();

    engine::Ref<engine::BoxCollider> col;
    engine::Ref<Car> car;
    bool passed = false;
};
