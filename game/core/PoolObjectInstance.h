#pragma once
// The pool's record of one pooled copy.

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class PoolObject;

struct PoolObjectInstance {
    /// The copy.
    engine::Ref<engine::GameObject> sceneObject;
    /// Its placement.
    engine::Ref<engine::Transform> transform;
    /// The copy carries a PoolObject.
    bool hasPoolObjectComponent = false;
    /// That component, if any.
    engine::Ref<PoolObject> poolObjectComponent;
    /// The key of its pool (the template's instance id).
    std::uint64_t poolKey = 0;
    /// True while the copy waits in its queue; a copy already back is not queued twice.
    bool idle = false;

    /// The record of `copy` in pool `key`: the copy is deactivated and its PoolObject, if
    /// any, is given the record.
    static std::shared_ptr<PoolObjectInstance> Create(engine::GameObject& copy, std::uint64_t key);
};
