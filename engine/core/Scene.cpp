/*
 * Keeps a scene's two lists in step: the owned objects, in no fixed order, and the ordered roots.
 * Each object stores its slot in both, so an entry leaves without a search. Removing a root may
 * leave a null hole; readers and InsertRoot compact before they use positions.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);
}  // namespace

const std::vector<GameObject*>& Scene::RootObjects() const {
    CompactRoots();
    return roots;
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects.size());
    for (GameObject* root : RootObjects())
        root->VisitTree(true, [&](const GameObject& go) {
            out.push_back(const_cast<GameObject*>(&go));
            return true;
        });
    return out;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene = this;
    object->sceneSlot = objects.size();
    if (!object->GetTransform().Parent()) AddRoot(object.get());
    objects.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    const std::size_t slot = object->sceneSlot;
    // The slot alone proves nothing, so the entry must also hold this object; otherwise nothing
    // changes and the caller gets null.
    if (object->scene != this || slot >= objects.size() || objects[slot].get() != object) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(objects[slot]);
    // The last object fills the gap and learns its new slot; skipped when the released object is
    // itself last.
    if (slot + 1 != objects.size()) {
        objects[slot] = std::move(objects.back());
        objects[slot]->sceneSlot = slot;
    }
    objects.pop_back();
    RemoveRoot(object);
    owned->scene = nullptr;
    owned->sceneSlot = NoSlot;
    return owned;
}

void Scene::AddRoot(GameObject* object) {
    object->rootSlot = roots.size();
    roots.push_back(object);
}

void Scene::RemoveRoot(GameObject* object) {
    const std::size_t slot = object->rootSlot;
    if (slot >= roots.size() || roots[slot] != object) return;
    object->rootSlot = NoSlot;
    if (slot + 1 == roots.size()) {
        roots.pop_back();
        // Holes now at the end go too, each uncounted, so the last entry is never null.
        while (!roots.empty() && !roots.back()) {
            roots.pop_back();
            --rootHoles;
        }
        return;
    }
    roots[slot] = nullptr;
    ++rootHoles;
}

void Scene::InsertRoot(GameObject* object, std::size_t index) {
    // Holes would shift the index and be dereferenced by the renumbering below.
    CompactRoots();
    index = std::min(index, roots.size());
    roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(index), object);
    for (std::size_t i = index; i < roots.size(); ++i) roots[i]->rootSlot = i;
}

void Scene::CompactRoots() const {
    if (rootHoles == 0) return;
    // Writes never overtake reads: {A, null, B} becomes {A, B}, and B's slot goes from 2 to 1.
    std::size_t kept = 0;
    for (GameObject* root : roots) {
        if (!root) continue;
        root->rootSlot = kept;
        roots[kept++] = root;
    }
    roots.resize(kept);
    rootHoles = 0;
}

}  // namespace engine
