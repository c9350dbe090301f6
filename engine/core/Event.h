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

/// One subscription, removed when the connection is disconnected or destroyed. Move-only;
/// an event that goes away first leaves the connection harmless.
class ScopedConnection {
public:
    ScopedConnection() = default;
    /// Wraps the call that removes the subscription.
    explicit ScopedConnection(std::function<void()> remove) : remove(std::move(remove)) {}
    ScopedConnection(ScopedConnection&& other) noexcept : remove(std::move(other.remove)) { other.remove = nullptr; }
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            remove = std::move(other.remove);
            other.remove = nullptr;
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Disconnect(); }

    /// Removes the subscription now (once; later calls do nothing).
    void Disconnect() {
        if (!remove) return;
        std::function<void()> fn = std::move(remove);
        remove = nullptr;
        fn();
    }
    /// True until disconnected.
    bool Connected() const { return static_cast<bool>(remove); }

private:
    std::function<void()> remove;
};

template <class... Args>
class Event {
public:
    Event() = default;
    /// Copies of an event start without subscribers (a cloned component hears nothing
    /// its original subscribed to).
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    /// Subscribes `object`'s member function; a pair already subscribed is not added again.
    /// Handlers of destroyed objects are skipped.
    template <class C>
    void Subscribe(C* object, void (C::*method)(Args...)) {
        AddMember(object, method);
    }

    /// Removes the subscription of exactly this object and member function, if any.
    template <class C>
    void Unsubscribe(C* object, void (C::*method)(Args...)) {
        RemoveWhere([&](const Slot& s) { return s.owner == object && s.key == KeyOf(method); });
    }

    /// Subscribes any callable; the returned id removes it again.
    SubscriptionId Subscribe(std::function<void(Args...)> fn) { return AddCallable(std::move(fn), nullptr); }

    /// Removes the subscription with this id.
    void Unsubscribe(SubscriptionId id) {
        RemoveWhere([&](const Slot& s) { return s.id == id; });
    }

    /// Subscribes `object`'s member function and returns the connection that removes it
    /// again. A pair already subscribed stays with whoever subscribed it: the connection
    /// returned is then empty.
    template <class C>
    ScopedConnection Connect(C* object, void (C::*method)(Args...)) {
        const SubscriptionId id = AddMember(object, method);
        return id ? ConnectionTo(id) : ScopedConnection();
    }

    /// Subscribes a callable that is skipped once `guard`'s object is destroyed (no guard:
    /// always called) and returns the connection that removes it again.
    ScopedConnection Connect(std::function<void(Args...)> fn, std::shared_ptr<Lifeline> guard = nullptr) {
        return ConnectionTo(AddCallable(std::move(fn), std::move(guard)));
    }

    /// Calls every subscriber in subscription order. Raising with no subscriber does nothing.
    void Raise(Args... args) const {
        if (!core || !core->slots) return;
        std::shared_ptr<const std::vector<Slot>> snapshot = core->slots;
        for (const Slot& s : *snapshot) {
            if (s.life && !s.life->object) continue;
            s.call(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    /// Number of subscribers.
    std::size_t Count() const { return core && core->slots ? core->slots->size() : 0; }
    /// Removes every subscriber.
    void Clear() {
        if (core) core->slots.reset();
    }

private:
    struct Slot {
        const void* owner = nullptr;
        std::array<unsigned char, 16> key{};
        SubscriptionId id = 0;
        std::shared_ptr<Lifeline> life;
        std::function<void(Args...)> call;
    };
    // Shared with the connections, which hold it weakly: a connection outliving its event
    // finds nothing to remove.
    struct Core {
        std::shared_ptr<const std::vector<Slot>> slots;
        SubscriptionId lastId = 0;
    };

    template <class M>
    static std::array<unsigned char, 16> KeyOf(M method) {
        static_assert(sizeof(M) <= 16, "member pointer too large");
        std::array<unsigned char, 16> key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    // 0 when the pair is subscribed already.
    template <class C>
    SubscriptionId AddMember(C* object, void (C::*method)(Args...)) {
        const auto key = KeyOf(method);
        if (core && core->slots)
            for (const Slot& s : *core->slots)
                if (s.owner == object && s.key == key && (!s.life || s.life->object)) return 0;
        Slot slot;
        slot.owner = object;
        slot.key = key;
        if constexpr (std::is_base_of_v<Object, C>) slot.life = object->Life();
        slot.call = [object, method](Args... args) { (object->*method)(args...); };
        return Add(std::move(slot));
    }

    SubscriptionId AddCallable(std::function<void(Args...)> fn, std::shared_ptr<Lifeline> guard) {
        Slot slot;
        slot.life = std::move(guard);
        slot.call = std::move(fn);
        return Add(std::move(slot));
    }

    SubscriptionId Add(Slot slot) {
        if (!core) core = std::make_shared<Core>();
        auto next = std::make_shared<std::vector<Slot>>();
        if (core->slots) {
            next->reserve(core->slots->size() + 1);
            // Slots of destroyed objects are dropped here: an object made later at the same
            // address must not pass for one already subscribed.
            for (const Slot& s : *core->slots)
                if (!s.life || s.life->object) next->push_back(s);
        }
        slot.id = ++core->lastId;
        const SubscriptionId id = slot.id;
        next->push_back(std::move(slot));
        core->slots = std::move(next);
        return id;
    }

    ScopedConnection ConnectionTo(SubscriptionId id) {
        return ScopedConnection([weak = std::weak_ptr<Core>(core), id] {
            if (auto c = weak.lock()) RemoveFrom(*c, [id](const Slot& s) { return s.id == id; });
        });
    }

    template <class Pred>
    void RemoveWhere(Pred pred) {
        if (core) RemoveFrom(*core, pred);
    }

    template <class Pred>
    static void RemoveFrom(Core& c, Pred pred) {
        if (!c.slots) return;
        for (std::size_t i = c.slots->size(); i-- > 0;) {
            if (pred((*c.slots)[i])) {
                auto next = std::make_shared<std::vector<Slot>>(*c.slots);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                c.slots = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<Core> core;
};

}  // namespace engine
