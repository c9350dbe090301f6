#pragma once
// A scene object: a name, a layer, an active flag, exactly one Transform and any number
// of components. Owned by its scene; everything else refers to it through Ref<GameObject>.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    /// Creates an active object under `parent` (its scene), else in the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    /// Creates an inactive-by-nature template object outside every scene (a prefab).
    /// Its components never run; Instantiate makes running copies.
    static GameObject* CreatePrefab(std::string name);

    explicit GameObject(std::string name);
    ~GameObject() override;

    Transform& GetTransform() const { return *transform; }
    /// The scene that owns this object (nullptr for prefabs).
    Scene* GetScene() const { return scene; }
    /// True when this object is a template outside every scene, or part of one.
    bool IsPrefab() const;

    /// Adds a component; on an active object it runs Awake and OnEnable at once. Refused
    /// (nullptr and one log line) while the object is being torn down.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        if (RefusesNewComponents()) return nullptr;
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = component.get();
        if constexpr (std::is_copy_constructible_v<T>) {
            SetCloner(*raw, [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            });
        }
        if constexpr (std::is_base_of_v<Transform, T>) {
            ReplaceTransform(std::move(component));
        } else {
            Attach(std::move(component));
        }
        return raw;
    }

    /// The first component of type T (or derived from it), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// First T on this object or below it, depth first; inactive objects only if asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& go) {
            if (!found) found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    /// Every T on this object and below it, in hierarchy order (depth first).
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const GameObject& go) {
            for (const auto& c : go.components)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            return true;
        });
        return out;
    }
    /// Calls `f` with every T on this object and below it, in hierarchy order, without making a
    /// list (so nothing is allocated); `f` must not add, remove or move objects or components.
    template <class T, class F>
    void ForEachComponentInChildren(bool includeInactive, F&& f) const {
        VisitTree(includeInactive, [&](const GameObject& go) {
            for (const auto& c : go.components)
                if (auto* t = dynamic_cast<T*>(c.get())) f(t);
            return true;
        });
    }
    /// First T on this object or above it.
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = transform; t; t = t->Parent())
            if (T* c = t->GetGameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    /// All components, the Transform first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Own active flag.
    bool ActiveSelf() const { return activeSelf; }
    /// Active, and every parent active, and in a loaded scene, and not being torn down.
    bool ActiveInHierarchy() const;
    /// Activates or deactivates; components below get OnEnable/OnDisable as their state changes.
    void SetActive(bool value);

    /// Physics layer, 0..31.
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }

    /// Depth-first walk of this object and its descendants; `visit` returns false to stop.
    template <class F>
    bool VisitTree(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeSelf) return true;
        if (!visit(*this)) return false;
        for (Transform* child : transform->Children())
            if (!child->GetGameObject().VisitTree(includeInactive, visit)) return false;
        return true;
    }

private:
    friend class Runtime;
    friend class Scene;
    friend class Transform;
    /// Where a destroyed tree stands: its components hear OnDisable (an object may still
    /// leave the tree then), then OnDestroy (nothing leaves any more), then it is freed.
    enum class Teardown : std::uint8_t { None, Disabling, Doomed };

    static void SetCloner(Component& c, Component::Cloner fn) { c.cloner = fn; }
    bool RefusesNewComponents() const;
    void Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Component> component);

    std::vector<std::unique_ptr<Component>> components;
    Transform* transform = nullptr;
    Scene* scene = nullptr;
    std::size_t sceneSlot = static_cast<std::size_t>(-1);  // index in the scene's object list
    std::size_t rootSlot = static_cast<std::size_t>(-1);   // index in the scene's root list
    Teardown teardown = Teardown::None;
    int layer = 0;
    std::string tag;
    bool activeSelf = true;
};

}  // namespace engine
