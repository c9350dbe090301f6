#pragma once
// The components of one kind that are running right now (enabled and active), in the order
// they were enabled. Components join in OnEnable and leave in OnDisable, so the renderer never
// walks the scene tree to find what to draw.
//
// Joining and leaving take constant time, so that a level of many thousand objects loads and
// unloads in time linear in its size: a leaving component leaves a hole that iteration skips,
// and the list closes its holes once they outnumber the components that remain.

#include <cstddef>
#include <iterator>
#include <memory_resource>
#include <unordered_map>
#include <vector>

namespace engine {

template <class T>
class RenderRegistry {
public:
    /// Running components of this kind in enable order (holes skipped). Valid until the next Add or Remove.
    class View {
    public:
        class Iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = T*;
            using difference_type = std::ptrdiff_t;
            using pointer = T* const*;
            using reference = T*;

            Iterator(T* const* at, T* const* end) : at(at), end(end) { Skip(); }
            T* operator*() const { return *at; }
            Iterator& operator++() {
                ++at;
                Skip();
                return *this;
            }
            bool operator==(const Iterator& other) const { return at == other.at; }
            bool operator!=(const Iterator& other) const { return at != other.at; }

        private:
            void Skip() {
                while (at != end && !*at) ++at;
            }
            T* const* at;
            T* const* end;
        };

        explicit View(const std::vector<T*>& items) : items(items) {}
        Iterator begin() const { return {items.data(), items.data() + items.size()}; }
        Iterator end() const { return {items.data() + items.size(), items.data() + items.size()}; }
        /// True when no component of this kind runs.
        bool empty() const { return begin() == end(); }
        /// The first one enabled (the view must not be empty).
        T* front() const { return *begin(); }

    private:
        const std::vector<T*>& items;
    };

    /// Adds a component (once).
    static void Add(T* item) {
        State& s = Get();
        if (!item || s.slots.count(item)) return;
        s.slots.emplace(item, s.items.size());
        s.items.push_back(item);
    }
    /// Removes a component if present.
    static void Remove(T* item) {
        State& s = Get();
        const auto found = s.slots.find(item);
        if (found == s.slots.end()) return;
        s.items[found->second] = nullptr;
        s.slots.erase(found);
        if (s.slots.empty()) s.items.clear();
        else if (s.items.size() > 2 * s.slots.size() + 16) Compact(s);
    }
    /// True when `item` is running.
    static bool Contains(const T* item) { return Get().slots.count(const_cast<T*>(item)) != 0; }
    /// Number of running components of this kind.
    static std::size_t Count() { return Get().slots.size(); }
    /// Running components of this kind in enable order.
    static View All() { return View(Get().items); }

private:
    struct State {
        // The slots' nodes come from a pool that keeps what leaving components give back, so
        // that an effect enabled in play allocates nothing once as many have run at once before.
        std::pmr::unsynchronized_pool_resource pool;
        std::vector<T*> items;                   // in enable order, nullptr where one left
        std::pmr::unordered_map<T*, std::size_t> slots{&pool};  // where each one sits in `items`
    };
    static State& Get() {
        static State state;
        return state;
    }
    // Closes the holes, keeping the order.
    static void Compact(State& s) {
        std::size_t next = 0;
        for (T* item : s.items) {
            if (!item) continue;
            s.slots[item] = next;
            s.items[next++] = item;
        }
        s.items.resize(next);
    }
};

}  // namespace engine
