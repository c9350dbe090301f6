#pragma once
// Scenes own game objects. The build list names scene 0 (the main scene) and the level
// scenes 1..N; each entry carries the builder that creates its objects when it loads.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

/// One entry of the build list: a name and the code that fills a freshly loaded scene.
struct SceneEntry {
    std::string name;
    std::function<void(class Scene&)> build;
};

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    /// Position in the build list (-1 for the runtime's own hidden scenes).
    int BuildIndex() const { return buildIndex; }
    const std::string& Name() const { return name; }
    /// True from the end of its load until its unload starts.
    bool IsLoaded() const { return loaded; }
    /// Root objects in hierarchy order.
    const std::vector<GameObject*>& RootObjects() const;
    /// Every object of the scene (roots and children), in hierarchy order.
    std::vector<GameObject*> AllObjects() const;
    /// Number of objects the scene owns.
    std::size_t ObjectCount() const { return objects.size(); }

private:
    friend class Runtime;
    friend class GameObject;
    friend class Transform;
    // Objects and roots both know their slot, so that taking one out is constant time: the
    // object list is unordered (swap and pop), the root list keeps its order and leaves a
    // hole that is closed the next time the roots are read.
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    void AddRoot(GameObject* object);
    void RemoveRoot(GameObject* object);
    void InsertRoot(GameObject* object, std::size_t index);
    void CompactRoots() const;

    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    bool unloading = false;
    bool runs = true;  // false for the prefab store: nothing in it ever runs
    std::vector<std::unique_ptr<GameObject>> objects;
    mutable std::vector<GameObject*> roots;  // nullptr = a removed root, until compacted
    mutable std::size_t rootHoles = 0;
};

}  // namespace engine
