#pragma once
// An event kept as a static ("any car lost a part") whose subscribers belong to the run: each
// run raises and subscribes to an event of its own, so nothing one run subscribed is heard in
// the next. Used as an Event is (Subscribe, Unsubscribe, Connect, Raise, Listen).

#include <memory>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/core/RunState.h"

namespace engine {

/// The events of one run, by the static that names each.
struct RunEventStore {
    std::unordered_map<const void*, std::shared_ptr<void>> events;
};

template <class... Args>
class RunEvent {
public:
    constexpr RunEvent() = default;
    RunEvent(const RunEvent&) = delete;
    RunEvent& operator=(const RunEvent&) = delete;

    /// The current run's event, made on first use.
    Event<Args...>& Current() const {
        std::shared_ptr<void>& slot = RunLocal<RunEventStore>().events[this];
        if (!slot) slot = std::make_shared<Event<Args...>>();
        return *static_cast<Event<Args...>*>(slot.get());
    }

    /// See Event::Subscribe.
    template <class C>
    void Subscribe(C* object, void (C::*method)(Args...)) const {
        Current().Subscribe(object, method);
    }
    /// See Event::Unsubscribe.
    template <class C>
    void Unsubscribe(C* object, void (C::*method)(Args...)) const {
        Current().Unsubscribe(object, method);
    }
    /// See Event::Subscribe.
    SubscriptionId Subscribe(std::function<void(Args...)> fn) const { return Current().Subscribe(std::move(fn)); }
    /// See Event::Unsubscribe.
    void Unsubscribe(SubscriptionId id) const { Current().Unsubscribe(id); }
    /// See Event::Connect.
    template <class C>
    ScopedConnection Connect(C* object, void (C::*method)(Args...)) const {
        return Current().Connect(object, method);
    }
    /// See Event::Connect.
    ScopedConnection Connect(std::function<void(Args...)> fn, std::shared_ptr<Lifeline> guard = nullptr) const {
        return Current().Connect(std::move(fn), std::move(guard));
    }
    /// Calls the current run's subscribers in subscription order.
    void Raise(Args... args) const { Current().Raise(args...); }
    void operator()(Args... args) const { Raise(args...); }
    /// Number of the current run's subscribers.
    std::size_t Count() const { return Current().Count(); }
};

}  // namespace engine
