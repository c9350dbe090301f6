#include "game/presentation/SlowmotionTrigger.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/CoroutineTemplate.h"
#include "game/core/LevelController.h"
#include "game/core/PlayerStats.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/gameplay/traffic/Car.h"
#include "game/gameplay/traffic/CarModel.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/SlowmotionController.h"

namespace {

// Searches upward because the collider may sit on a child of the wheel; null means something else
// touched the box.
Wheel* WheelOf(engine::Collider& other) { return other.GetGameObject().GetComponentInParent<Wheel>(); }

// What the crash view films: the wreck's main body, which the hit carries on down the road
// (a slow wheel pushes it along, a fast one throws it), not the place the car was hit. A main
// body that is not at the car (one knocked through the road earlier, falling) is no subject:
// then the place of the hit is.
constexpr float CrashSubjectReach = 8.0f;

engine::GameObject& CrashSubject(engine::GameObject& trigger, const Car* car) {
    const CarModel* model = car ? car->CarModel() : nullptr;
    const engine::Rigidbody* body = model ? model->MainBody() : nullptr;
    if (!body) return trigger;
    const glm::vec3 offset = body->GetTransform().Position() - trigger.GetTransform().Position();
    return glm::dot(offset, offset) <= CrashSubjectReach * CrashSubjectReach ? body->GetGameObject() : trigger;
}

}  // namespace

// A lone car gets the full view. With two cars, odd crash counts get the ordinary view and even
// ones the full view. From three cars on, multiples of uniqueEvery get the full view: with 3,
// crashes 1 and 2 are ordinary and crash 3 is full.
PointOfView SlowmotionTrigger::ChooseCrashView(int carCount, int crashedCars, int uniqueEvery) {
    if (carCount <= 0) return PointOfView::Crash;
    if (carCount == 1) return PointOfView::CrashFull;
    if (carCount == 2) return crashedCars % 2 != 0 ? PointOfView::Crash : PointOfView::CrashFull;
    // A set-up error below 1 would divide by zero: every crash then counts as unique.
    if (uniqueEvery < 1) return PointOfView::CrashFull;
    return crashedCars % uniqueEvery == 0 ? PointOfView::CrashFull : PointOfView::Crash;
}

PointOfView SlowmotionTrigger::GetPointOfView() const {
    const LevelController* level = LevelController::Instance();
    const int carCount = level ? static_cast<int>(level->Cars().size()) : 0;
    return ChooseCrashView(carCount, PlayerStats::CrashedCars, carCrashToShowUniqueCam);
}

void SlowmotionTrigger::Awake() {
    col = GetComponent<engine::BoxCollider>();
    car = GetGameObject().GetComponentInParent<Car>();
}

void SlowmotionTrigger::Start() {
    engine::BoxCollider* box = col.Get();
    if (!box) return;
    const float yaw = GetTransform().EulerAngles().y;
    if (std::abs(yaw - 180.0f) < 1e-3f) return;
    // A centre z of 2 becomes -2 here, while at yaw 180 it would have stayed 2.
    glm::vec3 centre = box->Center();
    centre.z = -centre.z;
    box->SetCenter(centre);
}

void SlowmotionTrigger::OnTriggerEnter(engine::Collider& other) {
    if (passed) return;
    Wheel* wheel = WheelOf(other);
    if (!wheel) return;
    passed = true;

    Car* hitCar = car.Get();
    if (hitCar) wheel->PushToNearestCar(hitCar->JumpHeight());
    wheel->SetCanJump(false);

    StartRoutine(ShowCrashRoutine());

    if (SlowmotionController* slowmotion = SlowmotionController::Instance()) {
        engine::Ref<Wheel> wheelRef(wheel);
        slowmotion->DoSlowmotion(slowmotionPreset, [wheelRef] {
            Wheel* hitter = wheelRef.Get();
            if (!hitter) return;
            CameraController* rig = CameraController::Instance();
            if (rig && rig->CurrentView() != PointOfView::Finish) rig->SetTraget(&hitter->GetGameObject(), PointOfView::Follow);
            hitter->AlignVelocity();
        });
    }
    if (hitCar) hitCar->SetBroken();
}

void SlowmotionTrigger::OnTriggerExit(engine::Collider& other) {
    if (Wheel* wheel = WheelOf(other)) wheel->SetCanJump(true);
}

engine::Routine SlowmotionTrigger::ShowCrashRoutine() {
    // A moment after the hit, once the car is counted, so the view choice sees this crash.
    co_await engine::WaitSeconds(0.1);
    // A car hit just before the finish leaves the finish its view: the crash would take it
    // over for good, since the finish's slow motion replaces the car's and its hand-back.
    CameraController* rig = CameraController::Instance();
    if (rig && rig->CurrentView() != PointOfView::Finish) rig->SetTraget(&CrashSubject(GetGameObject(), car.Get()), GetPointOfView());
}
