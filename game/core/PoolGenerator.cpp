/*
 * Asks the pool manager for one pool per list entry, skipping entries without a template; with no
 * manager, no pools are made.
 */
#include "game/core/PoolGenerator.h"

#include "game/core/PoolManager.h"

void PoolGenerator::Start() {
    PoolManager* manager = PoolManager::Instance();
    if (!manager) return;
    for (const PoolData& pool : pools)
        if (PoolObject* original = pool.templateObject.Get()) manager->CreatePool(original->GetGameObject(), pool.count);
}

void PoolGenerator::OnValidate() {
    for (PoolData& pool : pools) pool.name = pool.templateObject ? pool.templateObject->GetGameObject().Name() : std::string();
}
