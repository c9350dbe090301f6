/*
 * Builds scene objects, keeps their component lists and decides whether they count as active. Both
 * factories construct the object on its own, then hand ownership to a scene, so the pointer they
 * return is a borrowed one. The transform takes slot 0 of the list in the constructor, and the
 * `transform` pointer is a shortcut to it, so the two must change together. New components and
 * flag changes are passed on to the current runtime when there is one.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Runtime& rt = Runtime::Current();
    // A parent must already belong to a scene, since its scene pointer is dereferenced unchecked.
    Scene& scene = parent ? *parent->GetGameObject().GetScene() : rt.TargetScene();
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = owned.get();
    scene.Adopt(std::move(owned));
    if (parent) raw->transform->SetParent(parent, false);
    return raw;
}

GameObject* GameObject::CreatePrefab(std::string name) {
    Scene& store = Runtime::Current().PrefabStore();
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = owned.get();
    store.Adopt(std::move(owned));
    return raw;
}

GameObject::GameObject(std::string name) {
    SetName(std::move(name));
    auto t = std::make_unique<Transform>();
    t->owner = this;
    t->isTransform = true;
    // The constructor bypasses AddComponent, which normally installs the cloner, so the transform
    // gets its own here.
    SetCloner(*t, [](const Component& c) -> std::unique_ptr<Component> {
        return std::make_unique<Transform>(static_cast<const Transform&>(c));
    });
    transform = t.get();
    components.push_back(std::move(t));
}

// std::vector doesn't specify the order in which it destroys its elements, hence the explicit
// loop.
GameObject::~GameObject() {
    // Last added goes first, the transform last.
    while (!components.empty()) components.pop_back();
}

bool GameObject::IsPrefab() const { return scene && !scene->runs; }

bool GameObject::ActiveInHierarchy() const {
    if (teardown != Teardown::None) return false;
    // The walk starts at the object itself, so its own flag counts too: an active child under an
    // inactive parent yields false.
    for (const Transform* t = transform; t; t = t->Parent())
        if (!t->GetGameObject().activeSelf) return false;
    return scene && scene->runs && scene->loaded;
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    // The flag is already changed here, so a runtime that asks for ActiveInHierarchy sees the new
    // state.
    if (Runtime* rt = Runtime::CurrentOrNull()) rt->OnActiveChanged(*this);
}

bool GameObject::RefusesNewComponents() const {
    if (teardown == Teardown::None) return false;
    Log::Warning("component not added: '" + Name() + "' is being destroyed", this);
    return true;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner = this;
    components.push_back(std::move(component));
    if (Runtime* rt = Runtime::CurrentOrNull()) rt->OnAttached(*raw);
}

// `component` must hold a Transform, as the cast is unchecked; AddComponent picks this path at
// compile time.
void GameObject::ReplaceTransform(std::unique_ptr<Component> component) {
    auto* next = static_cast<Transform*>(component.get());
    Transform* old = transform;
    next->owner = this;
    next->isTransform = true;
    next->localPosition = old->localPosition;
    next->localRotation = old->localRotation;
    next->localScale = old->localScale;
    next->parent = old->parent;
    next->children = old->children;
    for (Transform* c : next->children) c->parent = next;
    // Swapping in place keeps the object's position among its siblings.
    if (old->parent) std::replace(old->parent->children.begin(), old->parent->children.end(), old, next);
    old->parent = nullptr;
    old->children.clear();
    transform = next;
    // This frees the old transform, so its links and the `transform` pointer have to be moved over
    // first.
    components[0] = std::move(component);
    next->Invalidate();
}

}  // namespace engine
