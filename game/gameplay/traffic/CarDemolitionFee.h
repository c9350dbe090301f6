#pragma once
// Pays for a wreck: calculationDelay real seconds after the car breaks, one coin award is
// taken from its pool at each part whose joint has broken, one per frame.

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/FixedJoint.h"

class Car;
class CarModel;
class CoinCollect;

class CarDemolitionFee : public engine::Component {
public:
    /// The pooled coin award spawned per broken joint.
    engine::Ref<CoinCollect> coinCollectAsset;
    /// Real seconds from the break to the payout.
    float calculationDelay = 2.0f;
    /// Every fixed joint of the model, by the node it sits on, in hierarchy order.
    std::vector<std::pair<engine::Ref<engine::Transform>, engine::Ref<engine::FixedJoint>>> rigidbodyJointDict;

    /// Starts the payout walk.
    void CalculateReward();

    void Awake() override;
    void OnEnable() override;

private:
    void Car_OnCarModelInitialized(CarModel* model);
    void Car_OnDestroy();
    engine::Routine CalculateRewardRotuine();

    engine::Ref<Car> car;
};
