#pragma once
// The components of one kind that are running right now (enabled and active), in the order
// they were enabled. Components join in OnEnable and leave in OnDisable, so the renderer never
// walks the scene tree to find what to draw.

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class RenderRegistry {
public:
    /// Adds a component (once).
    static void Add(T* item) {
        auto& list = List();
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    /// Removes a component if present.
    static void Remove(T* item) {
        auto& list = List();
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }
    /// Running components of this kind in enable order.
    static const std::vector<T*>& All() { return List(); }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace engine
