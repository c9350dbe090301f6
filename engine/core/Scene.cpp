#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects.size());
    for (GameObject* root : roots)
        root->VisitTree(true, [&](const GameObject& go) {
            out.push_back(const_cast<GameObject*>(&go));
            return true;
        });
    return out;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene = this;
    if (!object->GetTransform().Parent()) roots.push_back(object.get());
    objects.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it = std::find_if(objects.begin(), objects.end(), [&](const auto& p) { return p.get() == object; });
    if (it == objects.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects.erase(it);
    RemoveRoot(object);
    owned->scene = nullptr;
    return owned;
}

void Scene::RemoveRoot(GameObject* object) { roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end()); }

}  // namespace engine
