#pragma once
// A coin award: a pooled world-space text that pays its coins the moment it is taken from
// the pool and then rises and fades as a visible receipt.

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/PoolObject.h"

class CoinCollect : public PoolObject {
public:
    /// Coins paid by one award.
    int coinToAdd = 5;
    /// Seconds of the text's rise.
    float moveDuration = 0.25f;
    /// World offset of the rise.
    glm::vec3 moveOffset{0.0f, 1.0f, 0.0f};
    /// Seconds of the fade-out.
    float fadeDuration = 0.5f;
    /// Seconds before the fade-out starts.
    float fadeDelay = 0.5f;

    /// Pays the coins and starts the receipt.
    void Collect();
    /// Rises to `spawnPosition` + moveOffset and fades, then goes back to the pool.
    void SpawnCollectText(const glm::vec3& spawnPosition);

    // Implementation: the owner of this feature fills in the lifecycle and state below.
    void Awake() override;
    void OnObjectReuse() override;
};
