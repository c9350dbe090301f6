#pragma once
// Arms a car when the wheel comes close. Until then the car drives as a kinematic main body
// with every collider off, which costs the physics step next to nothing; the wheel entering
// this trigger turns the part colliders on, the main body dynamic a second later and its
// collider on after three, with a haptic knock and a camera shake. On entry the car's joints
// brace for the wheel's mass, its launch speed and how far off the car's centre line it comes
// (CarBreakable::BraceForHit).

#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/presentation/CameraShakePreset.h"

class Car;
class CarModel;

class CarCollisionTrigger : public engine::Component {
public:
    /// Layers whose colliders arm the car (the wheel's).
    int interactableMask = 0;
    /// Shake played when the car is armed.
    CameraShakePreset cameraShakePreset;
    /// False once the trigger has fired.
    bool interactable = true;
    /// Each part's rigid body and its collider, in the model's part order.
    std::vector<std::pair<engine::Ref<engine::Rigidbody>, engine::Ref<engine::Collider>>> rigidbodyColliderParts;

    /// Raised when the car is armed.
    engine::Event<> OnWheelEntered;

    /// Authoring step: turns off the collider of every part of the car's model.
    void DisablePartColliders();
    /// How far off `target`'s centre line a hitter at world position `hitter` strikes it
    /// (HitBrace::OffCentre against its main body's width); 0 for a car without a model.
    static float OffCentre(const Car& target, const glm::vec3& hitter);

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Car_OnCarModelInitialized(CarModel* model);
    engine::Routine ActivateRoutine();

    engine::Ref<Car> car;
    engine::Ref<CarModel> carModel;
};
