/*
 * Lists the model's joints while they are whole and later finds the broken ones by their null
 * references. The car's model event fills the list; its destroy event starts the delayed walk that
 * pays out.
 */
#include "game/gameplay/traffic/CarDemolitionFee.h"

#include "engine/core/GameObject.h"
#include "game/core/CoroutineTemplate.h"
#include "game/core/PoolManager.h"
#include "game/economy/CoinCollect.h"
#include "game/gameplay/traffic/Car.h"
#include "game/gameplay/traffic/CarModel.h"

void CarDemolitionFee::Awake() { car = GetComponent<Car>(); }

void CarDemolitionFee::OnEnable() {
    if (Car* own = car.Get()) {
        Listen(own->OnCarModelInitialized, &CarDemolitionFee::Car_OnCarModelInitialized);
        Listen(own->OnDestroy, &CarDemolitionFee::Car_OnDestroy);
    }
}

void CarDemolitionFee::Car_OnCarModelInitialized(CarModel* model) {
    // Clearing before the null check means a missing model leaves nothing to pay, not the previous
    // model's joints.
    rigidbodyJointDict.clear();
    if (!model) return;
    // Joints of objects shown now only: the windshield's hidden pieces hold nothing.
    for (engine::FixedJoint* joint : model->GetGameObject().GetComponentsInChildren<engine::FixedJoint>(false))
        rigidbodyJointDict.emplace_back(&joint->GetTransform(), joint);
}

void CarDemolitionFee::Car_OnDestroy() {
    // Joints are tested only after the delay, so parts torn off during the wait are paid too.
    CoroutineTemplate::WaitAndDoUnscaled(this, calculationDelay, [this] { CalculateReward(); });
}

void CarDemolitionFee::CalculateReward() { StartRoutine(CalculateRewardRotuine()); }

engine::Routine CarDemolitionFee::CalculateRewardRotuine() {
    // The index is copied: each joint is still tested when the walk reaches it.
    const auto entries = rigidbodyJointDict;
    for (const auto& [node, joint] : entries) {
        // A joint that still holds costs no frame: with five entries and only the second and fifth
        // broken, the awards come on successive frames.
        if (joint) continue;
        engine::Transform* place = node.Get();
        CoinCollect* asset = coinCollectAsset.Get();
        PoolManager* pools = PoolManager::Instance();
        if (place && asset && pools)
            pools->ReuseObject<PoolObject>(*asset, place->Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        co_await engine::NextFrame();
    }
}
