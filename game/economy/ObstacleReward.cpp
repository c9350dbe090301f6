/*
 * Pays an obstacle's award once: the first matching trigger entry closes the flag, takes a pooled
 * award and places it at an offset from the obstacle.
 */
#include "game/economy/ObstacleReward.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Haptics.h"
#include "game/core/Extensions.h"
#include "game/core/PoolManager.h"
#include "game/economy/CoinCollect.h"

void ObstacleReward::OnTriggerEnter(engine::Collider& other) {
    if (!interactable || !Extensions::Includes(interactableMask, other.GetGameObject().Layer())) return;
    // Closed before the spawn, so even an entry that finds no asset or pool uses it up.
    interactable = false;
    if (CoinCollect* asset = coinCollectAsset.Get()) {
        if (PoolManager* pools = PoolManager::Instance())
            pools->ReuseObject(*asset, GetTransform().Position() + spawnOffset, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    engine::Haptics::Light();
}
