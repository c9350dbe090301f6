/*
 * Sets the break forces of a car's joints and, after the car breaks, reports the parts that come
 * loose. Forces are written twice: ApplyJointSettings gives the authored values and BraceForHit
 * scales them for a coming hit. The car's events drive the rest: one delivers the model, the other
 * starts a timed routine that scans the model's parts each frame.
 */
#include "game/gameplay/traffic/CarBreakable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/gameplay/traffic/Car.h"
#include "game/gameplay/traffic/CarBreakablePart.h"
#include "game/gameplay/traffic/CarModel.h"
#include "game/gameplay/traffic/EmissionFlash.h"

void CarBreakable::InitializeBodyParts(engine::Rigidbody* connectedBody,
                                       const std::vector<engine::Ref<engine::FixedJoint>>& joints, float breakForce) {
    for (const engine::Ref<engine::FixedJoint>& ref : joints) {
        engine::FixedJoint* joint = ref.Get();
        if (!joint) continue;
        joint->SetBreakForce(breakForce);
        joint->SetBreakTorque(breakForce);
        joint->SetConnectedBody(connectedBody);
    }
}

void CarBreakable::ApplyJointSettings() {
    // Looks the car up on demand, so this also works before Awake has run.
    if (!car) car = GetComponent<Car>();
    CarModel* model = car ? car->CarModel() : nullptr;
    if (!model) return;
    InitializeBodyParts(model->MainBody(), model->Bodies(), bodyBreakForce);
    InitializeBodyParts(model->MainBody(), model->Glasses(), glassBreakForce);
}

void CarBreakable::BraceForHit(float mass, float speed, float offCentre) {
    if (!car) car = GetComponent<Car>();
    CarModel* model = car ? car->CarModel() : nullptr;
    if (!model) return;
    braceFactor = hitBrace.Factor(mass, speed, offCentre);
    const auto brace = [this](const std::vector<engine::Ref<engine::FixedJoint>>& joints, float authored) {
        for (const engine::Ref<engine::FixedJoint>& ref : joints) {
            if (engine::FixedJoint* joint = ref.Get()) {
                // Scales the authored force, not the joint's current one, so repeated calls don't
                // compound: with 1500 authored, a factor of 2 gives 3000 and a later factor of 1
                // gives 1500 again.
                joint->SetBreakForce(authored * braceFactor);
                joint->SetBreakTorque(authored * braceFactor);
            }
        }
    };
    brace(model->Bodies(), bodyBreakForce);
    brace(model->Glasses(), glassBreakForce);
}

void CarBreakable::HighlightBodyPart(CarBreakablePart& part) {
    if (engine::MeshRenderer* renderer = part.Renderer()) FlashEmissionRed(*renderer);
}

void CarBreakable::Awake() { car = GetComponent<Car>(); }

void CarBreakable::OnEnable() {
    if (Car* own = car.Get()) {
        Listen(own->OnDestroy, &CarBreakable::Car_OnDestroy);
        Listen(own->OnCarModelInitialized, &CarBreakable::Car_OnCarModelInitialized);
    }
}

void CarBreakable::Car_OnCarModelInitialized(CarModel* model) { carModel = model; }

void CarBreakable::Car_OnDestroy() { StartRoutine(CheckCarDestroyProgressRoutine()); }

engine::Routine CarBreakable::CheckCarDestroyProgressRoutine() {
    float timer = checkTime;
    std::vector<engine::Ref<CarBreakablePart>> announced;
    // Without a model the list is empty and the routine just runs out its time.
    const std::vector<engine::Ref<CarBreakablePart>> parts =
        carModel ? carModel->BodiesPart() : std::vector<engine::Ref<CarBreakablePart>>{};
    while (timer > 0.0f) {
        // Time is taken off before the scan, so the frame that uses up the timer still gets its
        // scan; a checkTime of 0 gives none.
        timer -= engine::Time::UnscaledDeltaTime();
        for (const engine::Ref<CarBreakablePart>& ref : parts) {
            CarBreakablePart* part = ref.Get();
            if (!part || !part->IsDestroyed()) continue;
            // A loose part can be found again on later frames, so those already announced are
            // skipped.
            if (std::find(announced.begin(), announced.end(), ref) != announced.end()) continue;
            HighlightBodyPart(*part);
            announced.push_back(ref);
            OnPartDestroed.Raise(part);
        }
        co_await engine::NextFrame();
    }
}
