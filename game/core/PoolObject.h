#pragma once
// Base of every component that lives in a pool: knows its pool record and the pool's holder,
// and goes back to the pool at once or after a delay instead of being destroyed.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/PoolObjectInstance.h"

class PoolObject : public engine::Component {
public:
    /// A delayed return is pending.
    bool destroyActivated = false;
    /// The pool's holder object, to return under.
    engine::Ref<engine::GameObject> poolParent;
    /// Its pool record.
    std::shared_ptr<PoolObjectInstance> objectInstance;

    /// Creation hook; nothing here, derived pool objects take their references.
    void Awake() override {}
    /// Runs when the copy is taken from its pool, before it is activated: clears the pending return.
    virtual void OnObjectReuse();

    /// Back to the pool now: inactive, under the holder, at the back of its queue.
    void Destroy();
    /// Back to the pool after `t` scaled seconds (a second call while one is pending does nothing).
    void Destroy(float t);
    /// Makes the holder its parent, keeping its world placement.
    void ReturnToPool();
    /// Sets the pool record.
    void SetObjectInstance(std::shared_ptr<PoolObjectInstance> instance) { objectInstance = std::move(instance); }
    /// Sets the holder.
    void SetPoolParent(engine::GameObject* parent) { poolParent = parent; }

private:
    engine::Routine DestroyRoutine(float t);
};
