#pragma once
// Small stateless helpers the game calls everywhere.

#include <chrono>
#include <cstdint>
#include <iterator>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"

class Extensions {
public:
    /// Whether `layer`'s bit is set in `mask`, tested as the signed AND being above 0
    /// (so layer 31 never counts as included). The shift count wraps at 32.
    static bool Includes(int mask, int layer) {
        const auto bit = static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u));
        return (mask & bit) > 0;
    }

    /// The rect transform of the component's object, or nullptr on an object that is not UI.
    static engine::RectTransform* GetRectTransform(const engine::Component& component) {
        return dynamic_cast<engine::RectTransform*>(&component.GetTransform());
    }

    /// The colour with its alpha replaced.
    static engine::Color WithAlpha(engine::Color color, float alpha) { return engine::WithAlpha(color, alpha); }
    /// The vector with its y replaced.
    static glm::vec3 WithY(glm::vec3 vector, float y) { return {vector.x, y, vector.z}; }
    /// The vector with its z replaced.
    static glm::vec3 WithZ(glm::vec3 vector, float z) { return {vector.x, vector.y, z}; }

    /// A uniform random float between range.x and range.y.
    static float GetRandom(glm::vec2 range) { return engine::Random::Range(range.x, range.y); }
    /// An element at a uniformly random index, or a default value for an empty collection.
    template <class Collection>
    static auto GetRandom(const Collection& collection) {
        using Element = std::decay_t<decltype(*std::begin(collection))>;
        const auto count = static_cast<int>(std::size(collection));
        if (count == 0) return Element{};
        return Element(*std::next(std::begin(collection), engine::Random::Range(0, count)));
    }

    /// The T components on `component`'s object and below it, depth first, without the
    /// first one of that list (usually the object's own).
    template <class T>
    static std::vector<T*> GetComponentsInChildrenWithoutParent(const engine::Component& component,
                                                                bool includeInactive = false) {
        std::vector<T*> found = component.GetGameObject().GetComponentsInChildren<T>(includeInactive);
        if (!found.empty()) found.erase(found.begin());
        return found;
    }

    /// Activates the component's object.
    static void SetActive(engine::Component& component) { component.GetGameObject().SetActive(true); }
    /// Activates the object.
    static void SetActive(engine::GameObject& object) { object.SetActive(true); }
    /// Deactivates the component's object.
    static void SetInactive(engine::Component& component) { component.GetGameObject().SetActive(false); }
    /// Deactivates the object.
    static void SetInactive(engine::GameObject& object) { object.SetActive(false); }

    /// Whole seconds since 0001-01-01 (the count of 100-nanosecond ticks divided by 10^7).
    static std::int64_t InSeconds(std::chrono::system_clock::time_point dateTime);
};
