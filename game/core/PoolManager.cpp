/*
 * Lends out and takes back copies through one queue per template, keyed by the template's instance
 * id. CreatePool fills a queue, Reuse takes from its front and EnqueueObject adds to its back. A
 * lent copy finds its way home through the key in its record, and the record's idle flag keeps it
 * from being queued twice.
 */
#include "game/core/PoolManager.h"

#include "engine/core/Runtime.h"

void PoolManager::CreatePool(const engine::GameObject& original, int poolSize) {
    const std::uint64_t key = original.InstanceId();
    if (poolDictionary.count(key)) return;
    // Creates the queue even when poolSize is 0, so such a template has a pool: IdleCount gives 0
    // for it, not -1.
    auto& queue = poolDictionary[key];
    engine::GameObject* holder = engine::GameObject::Create(original.Name() + " pool", &GetTransform());
    for (int i = 0; i < poolSize; ++i) {
        // Made under the holder, so its local placement is the template's.
        engine::GameObject* copy = engine::Instantiate(original, &holder->GetTransform());
        std::shared_ptr<ObjectInstance> instance = ObjectInstance::Create(*copy, key);
        // Create leaves idle false, so it is set here; otherwise returning a copy that still waits
        // would queue it again.
        instance->idle = true;
        queue.push_back(instance);
        if (PoolObject* pooled = copy->GetComponent<PoolObject>()) pooled->SetPoolParent(holder);
    }
}

engine::GameObject* PoolManager::Reuse(const engine::GameObject& original, const glm::vec3& position,
                                       const glm::quat& rotation) {
    auto pool = poolDictionary.find(original.InstanceId());
    if (pool == poolDictionary.end()) return nullptr;
    auto& queue = pool->second;
    // Copies destroyed with their scene (a lent copy parented into a level) are skipped.
    while (!queue.empty() && !queue.front()->sceneObject) queue.pop_front();
    if (queue.empty()) return nullptr;
    std::shared_ptr<ObjectInstance> instance = queue.front();
    queue.pop_front();
    instance->idle = false;
    engine::GameObject* copy = instance->sceneObject.Get();
    // Placed and prepared while still inactive, so whatever runs on activation finds the new
    // placement and a cleared pending return.
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetRotation(rotation);
    if (PoolObject* pooled = instance->poolObjectComponent.Get()) pooled->OnObjectReuse();
    copy->SetActive(true);
    return copy;
}

void PoolManager::EnqueueObject(const std::shared_ptr<ObjectInstance>& instance) {
    if (!instance || instance->idle) return;
    auto pool = poolDictionary.find(instance->poolKey);
    if (pool == poolDictionary.end()) return;
    instance->idle = true;
    pool->second.push_back(instance);
}

int PoolManager::IdleCount(const engine::GameObject& original) const {
    auto pool = poolDictionary.find(original.InstanceId());
    return pool == poolDictionary.end() ? -1 : static_cast<int>(pool->second.size());
}
