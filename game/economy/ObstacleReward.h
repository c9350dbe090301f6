#pragma once
// A trigger on a roadside obstacle that pays one coin award when the wheel first passes it.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/economy/CoinCollect.h"

class ObstacleReward : public engine::Component {
public:
    /// The pooled award to spawn.
    engine::Ref<CoinCollect> coinCollectAsset;
    /// Layers whose colliders set the award off (the wheel's).
    int interactableMask = 0;
    /// World offset of the award from the obstacle.
    glm::vec3 spawnOffset{0.0f, 1.0f, 5.0f};
    /// Cleared by the first entry that counts: the award is paid once.
    bool interactable = true;

    /// Pays the award on the first entry of a collider of the mask's layers.
    void OnTriggerEnter(engine::Collider& other) override;
};
