#pragma once
// A set of event subscriptions that end together: each Connect adds one, and DisconnectAll
// or the destructor removes them all. Every component owns one (Component::Listen), which
// the runtime empties when the component is disabled or destroyed.

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RunEvent.h"

namespace engine {

class Subscriptions {
public:
    Subscriptions() = default;
    /// A copy starts empty: a cloned holder listens to nothing its original did.
    Subscriptions(const Subscriptions&) {}
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() = default;

    /// Subscribes `object`'s member function to `event` until this set is emptied (a pair
    /// subscribed already is left to whoever subscribed it).
    template <class C, class... Args>
    void Connect(Event<Args...>& event, C* object, void (C::*method)(Args...)) {
        if (ScopedConnection c = event.Connect(object, method); c.Connected()) connections.push_back(std::move(c));
    }

    /// Subscribes a callable to `event` until this set is emptied; with a `guard` it is also
    /// skipped once the guard's object is destroyed.
    template <class F, class... Args>
        requires std::is_invocable_v<F&, Args...>
    void Connect(Event<Args...>& event, F&& fn, std::shared_ptr<Lifeline> guard = nullptr) {
        connections.push_back(event.Connect(std::function<void(Args...)>(std::forward<F>(fn)), std::move(guard)));
    }

    /// The same for the current run's event of a RunEvent.
    template <class C, class... Args>
    void Connect(const RunEvent<Args...>& event, C* object, void (C::*method)(Args...)) {
        Connect(event.Current(), object, method);
    }
    template <class F, class... Args>
        requires std::is_invocable_v<F&, Args...>
    void Connect(const RunEvent<Args...>& event, F&& fn, std::shared_ptr<Lifeline> guard = nullptr) {
        Connect(event.Current(), std::forward<F>(fn), std::move(guard));
    }

    /// Removes every subscription of this set.
    void DisconnectAll() {
        // Moved out first, so that the set reads empty while its subscriptions end.
        std::vector<ScopedConnection> ending = std::move(connections);
        connections.clear();
        ending.clear();
    }

    /// Number of subscriptions made through this set and not yet removed.
    std::size_t Count() const { return connections.size(); }

private:
    std::vector<ScopedConnection> connections;
};

}  // namespace engine
