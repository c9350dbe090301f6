#pragma once
// Keeps ready-made copies of templates that appear often (hit effects, coin pickups, flying
// icons) and lends them out first in, first out, instead of creating and destroying them.
// Pools never grow: a template has as many copies as its pool was made with.

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/MonoSingleton.h"
#include "game/core/PoolObject.h"
#include "game/core/PoolObjectInstance.h"

class PoolManager : public MonoSingleton<PoolManager> {
public:
    /// A pooled copy's record.
    using ObjectInstance = PoolObjectInstance;

    /// The idle copies of each template, by the template's instance id.
    std::unordered_map<std::uint64_t, std::deque<std::shared_ptr<ObjectInstance>>> poolDictionary;

    /// Makes `poolSize` inactive copies of `original` under a holder named "<name> pool"
    /// (a child of this object). A second pool for the same template is ignored.
    void CreatePool(const engine::GameObject& original, int poolSize);

    /// Takes the oldest idle copy of `original`'s pool, places it, prepares it and activates it.
    /// Nothing when the template has no pool or every copy is lent out.
    template <class T>
    T* ReuseObject(const T& original, const glm::vec3& position, const glm::quat& rotation) {
        engine::GameObject* copy = Reuse(original.GetGameObject(), position, rotation);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    /// ReuseObject at the origin without rotation, then under `parent` keeping its local placement.
    template <class T>
    T* ReuseObject(const T& original, engine::Transform* parent) {
        T* copy = ReuseObject(original, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (copy && parent) copy->GetTransform().SetParent(parent, false);
        return copy;
    }
    /// Puts a copy back at the end of its pool's queue (a copy already waiting there is not added again).
    void EnqueueObject(const std::shared_ptr<ObjectInstance>& instance);

    /// Idle copies of `original`'s pool; -1 when it has none.
    int IdleCount(const engine::GameObject& original) const;

private:
    engine::GameObject* Reuse(const engine::GameObject& original, const glm::vec3& position, const glm::quat& rotation);
};
