#pragma once
// Multicast event: subscribers are called synchronously in subscription order. A raise
// works on a snapshot of the subscriber list, so a handler may subscribe or unsubscribe
// anyone (itself included) while it runs; the change applies from the next raise.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Identifies a subscription made with a free function or lambda.
using SubscriptionId = std::uint64_t;

template <class... Args>
class Event {
public:
    Event() = default;
    /// Copies of an event start without subscribers (a cloned component hears nothing
    /// its original subscribed to).
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    /// Subscribes `object`'s member function. Handlers of destroyed objects are skipped.
    template <class C>
    void Subscribe(C* object, void (C::*method)(Args...)) {
        Slot slot;
        slot.owner = object;
        slot.key = KeyOf(method);
        if constexpr (std::is_base_of_v<Object, C>) slot.life = object->Life();
        slot.call = [object, method](Args... args) { (object->*method)(args...); };
        Add(std::move(slot));
    }

    /// Removes the latest subscription of exactly this object and member function, if any.
    template <class C>
    void Unsubscribe(C* object, void (C::*method)(Args...)) {
        RemoveWhere([&](const Slot& s) { return s.owner == object && s.key == KeyOf(method); });
    }

    /// Subscribes any callable; the returned id removes it again.
    SubscriptionId Subscribe(std::function<void(Args...)> fn) {
        Slot slot;
        slot.id = ++lastId;
        slot.call = std::move(fn);
        Add(std::move(slot));
        return lastId;
    }

    /// Removes the subscription with this id.
    void Unsubscribe(SubscriptionId id) {
        RemoveWhere([&](const Slot& s) { return s.id == id; });
    }

    /// Calls every subscriber in subscription order. Raising with no subscriber does nothing.
    void Raise(Args... args) const {
        if (!slots) return;
        std::shared_ptr<const std::vector<Slot>> snapshot = slots;
        for (const Slot& s : *snapshot) {
            if (s.life && !s.life->object) continue;
            s.call(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    /// Number of subscribers.
    std::size_t Count() const { return slots ? slots->size() : 0; }
    /// Removes every subscriber.
    void Clear() { slots.reset(); }

private:
    struct Slot {
        const void* owner = nullptr;
        std::array<unsigned char, 16> key{};
        SubscriptionId id = 0;
        std::shared_ptr<Lifeline> life;
        std::function<void(Args...)> call;
    };

    template <class M>
    static std::array<unsigned char, 16> KeyOf(M method) {
        static_assert(sizeof(M) <= 16, "member pointer too large");
        std::array<unsigned char, 16> key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    void Add(Slot slot) {
        auto next = slots ? std::make_shared<std::vector<Slot>>(*slots) : std::make_shared<std::vector<Slot>>();
        next->push_back(std::move(slot));
        slots = std::move(next);
    }

    template <class Pred>
    void RemoveWhere(Pred pred) {
        if (!slots) return;
        for (std::size_t i = slots->size(); i-- > 0;) {
            if (pred((*slots)[i])) {
                auto next = std::make_shared<std::vector<Slot>>(*slots);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                slots = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<const std::vector<Slot>> slots;
    SubscriptionId lastId = 0;
};

}  // namespace engine
