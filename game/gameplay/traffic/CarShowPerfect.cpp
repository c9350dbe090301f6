/*
 * Remembers the joints of a car's model while it is whole, then counts how many are gone some time
 * after the car's OnDestroy event and asks the praise text to show the result. The stored list
 * keeps its length as joints break, which is what makes the share computable.
 */
#include "game/gameplay/traffic/CarShowPerfect.h"

#include "engine/core/GameObject.h"
#include "game/core/CoroutineTemplate.h"
#include "game/gameplay/traffic/Car.h"
#include "game/gameplay/traffic/CarModel.h"
#include "game/ui/PerfectTextController.h"

void CarShowPerfect::Awake() { car = GetGameObject().GetComponentInParent<Car>(); }

void CarShowPerfect::OnEnable() {
    if (Car* own = car.Get()) {
        Listen(own->OnCarModelInitialized, &CarShowPerfect::Car_OnCarModelInitialized);
        Listen(own->OnDestroy, &CarShowPerfect::Car_OnDestroy);
    }
}

void CarShowPerfect::Car_OnCarModelInitialized(CarModel* model) {
    joints.clear();
    if (!model) return;
    // Passing false leaves out joints on inactive objects, so they don't weigh on the share.
    for (engine::FixedJoint* joint : model->GetGameObject().GetComponentsInChildren<engine::FixedJoint>(false))
        joints.emplace_back(joint);
}

void CarShowPerfect::Car_OnDestroy() {
    CoroutineTemplate::WaitAndDoUnscaled(this, calculationDelay, [this] { ShowPerfect(); });
}

CarHitRating CarShowPerfect::Rate() const {
    // A model without joints has no share to rate (0 / 0 passes neither test).
    if (joints.empty()) return CarHitRating::None;
    int broken = 0;
    // A broken joint shows up as an empty reference. With 10 joints, 8 broken give 0.8 and
    // Perfect, 6 give Good, and exactly 5 give None because the tests are strict.
    for (const engine::Ref<engine::FixedJoint>& joint : joints) broken += joint ? 0 : 1;
    const float share = static_cast<float>(broken) / static_cast<float>(joints.size());
    if (share > minPerfectPercent) return CarHitRating::Perfect;
    if (share > minGoodPercent) return CarHitRating::Good;
    return CarHitRating::None;
}

void CarShowPerfect::ShowPerfect() {
    const CarHitRating rating = Rate();
    PerfectTextController* praise = PerfectTextController::Instance();
    if (!praise) return;
    if (rating == CarHitRating::Perfect) praise->ShowPerfect();
    else if (rating == CarHitRating::Good) praise->ShowNormal();
}
