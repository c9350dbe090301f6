#include "game/gameplay/traffic/CarCollisionTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Haptics.h"
#include "game/core/CoroutineTemplate.h"
#include "game/core/Extensions.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/gameplay/traffic/Car.h"
#include "game/gameplay/traffic/CarBreakable.h"
#include "game/gameplay/traffic/CarBreakablePart.h"
#include "game/gameplay/traffic/CarModel.h"
#include "game/gameplay/traffic/HitBrace.h"
#include "game/presentation/CameraShaker.h"

void CarCollisionTrigger::DisablePartColliders() {
    // Looked up here as well, because Awake may not have run when this is used as an authoring
    // step.
    if (!car) car = GetGameObject().GetComponentInParent<Car>();
    CarModel* model = car ? car->CarModel() : nullptr;
    if (!model) return;
    for (const engine::Ref<CarBreakablePart>& part : model->BodiesPart())
        if (part && part->Collider()) part->Collider()->SetEnabled(false);
}

void CarCollisionTrigger::Awake() { car = GetGameObject().GetComponentInParent<Car>(); }

void CarCollisionTrigger::OnEnable() {
    if (Car* own = car.Get()) Listen(own->OnCarModelInitialized, &CarCollisionTrigger::Car_OnCarModelInitialized);
}

void CarCollisionTrigger::Car_OnCarModelInitialized(CarModel* model) {
    carModel = model;
    if (!model) return;
    if (engine::Rigidbody* main = model->MainBody()) main->SetIsKinematic(true);
    if (engine::Collider* main = model->MainCollider()) main->SetEnabled(false);
    rigidbodyColliderParts.clear();
    for (const engine::Ref<CarBreakablePart>& part : model->BodiesPart())
        if (part) rigidbodyColliderParts.emplace_back(part->Rigidbody(), part->Collider());
}

float CarCollisionTrigger::OffCentre(const Car& target, const glm::vec3& hitter) {
    const CarModel* model = target.CarModel();
    const engine::Collider* body = model ? model->MainCollider() : nullptr;
    if (!body) return 0.0f;
    // The main collider is off until the car is armed; its bounds still give the body's width.
    const engine::Bounds bounds = body->Bounds();
    return HitBrace::OffCentre(hitter.x - bounds.center.x, bounds.extents.x);
}

void CarCollisionTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!interactable || !Extensions::Includes(interactableMask, other.GetGameObject().Layer())) return;
    interactable = false;
    // The joints brace for the hit now, while no part can be touched yet: the wheel's mass, the
    // speed of its launch and how square it comes at the car decide how much comes apart.
    Car* own = car.Get();
    CarBreakable* breakable = own ? own->GetComponent<CarBreakable>() : nullptr;
    const Wheel* wheel = other.GetGameObject().GetComponentInParent<Wheel>();
    if (const engine::Rigidbody* body = wheel ? wheel->Body() : nullptr; body && breakable)
        breakable->BraceForHit(body->Mass(), wheel->HitSpeed(), OffCentre(*own, wheel->GetTransform().Position()));
    StartRoutine(ActivateRoutine());
}

engine::Routine CarCollisionTrigger::ActivateRoutine() {
    co_await engine::FixedStep();
    for (const auto& [body, collider] : rigidbodyColliderParts)
        if (engine::Collider* c = collider.Get()) c->SetEnabled(true);
    // Both delays count from this moment, in real time: slow motion does not hold the car.
    engine::Ref<engine::Rigidbody> mainBody = carModel ? carModel->MainBody() : nullptr;
    engine::Ref<engine::Collider> mainCollider = carModel ? carModel->MainCollider() : nullptr;
    // The lambdas run after this coroutine has finished, so they hold their own Refs and test them
    // again when they fire.
    CoroutineTemplate::WaitAndDoUnscaled(this, 1.0f, [mainBody] {
        if (engine::Rigidbody* body = mainBody.Get()) body->SetIsKinematic(false);
    });
    CoroutineTemplate::WaitAndDoUnscaled(this, 3.0f, [mainCollider] {
        if (engine::Collider* collider = mainCollider.Get()) collider->SetEnabled(true);
    });
    // Raised at once, before either delay has passed: listeners still find the main body kinematic
    // and its collider off.
    OnWheelEntered.Raise();
    engine::Haptics::Medium();
    if (CameraShaker* shaker = CameraShaker::Instance()) shaker->Shake(cameraShakePreset);
}
