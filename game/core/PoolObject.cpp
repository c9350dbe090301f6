/*
 * Builds the record of a pooled copy and brings the copy back to its pool. Component and record
 * refer to each other: the component shares ownership of the record, so the record outlives its
 * stay in the queue while the copy is lent out.
 */
#include "game/core/PoolObject.h"

#include "game/core/PoolManager.h"

std::shared_ptr<PoolObjectInstance> PoolObjectInstance::Create(engine::GameObject& copy, std::uint64_t key) {
    auto instance = std::make_shared<PoolObjectInstance>();
    instance->sceneObject = &copy;
    instance->transform = &copy.GetTransform();
    copy.SetActive(false);
    PoolObject* component = copy.GetComponent<PoolObject>();
    instance->hasPoolObjectComponent = component != nullptr;
    if (component) {
        instance->poolObjectComponent = component;
        component->SetObjectInstance(instance);
    }
    instance->poolKey = key;
    return instance;
}

void PoolObject::OnObjectReuse() { destroyActivated = false; }

void PoolObject::Destroy() {
    GetGameObject().SetActive(false);
    ReturnToPool();
    // Queued last, when the copy is already inactive and under its holder. Without a record or a
    // manager it stays there, unqueued.
    if (PoolManager* manager = PoolManager::Instance(); manager && objectInstance) manager->EnqueueObject(objectInstance);
}

void PoolObject::Destroy(float t) {
    if (destroyActivated) return;
    // Only OnObjectReuse clears this, so one lending accepts one delayed return.
    destroyActivated = true;
    StartRoutine(DestroyRoutine(t));
}

engine::Routine PoolObject::DestroyRoutine(float t) {
    co_await engine::WaitSeconds(t);
    Destroy();
}

void PoolObject::ReturnToPool() {
    if (engine::GameObject* holder = poolParent.Get()) GetTransform().SetParent(&holder->GetTransform(), true);
}
