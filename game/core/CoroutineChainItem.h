#pragma once
// A timed action that starts the next one when its own work has ended:
// head->Then(b)->Then(c) runs head, then b, then c. Chain items are shared: the running
// link keeps its item alive, and an item owns the item that follows it.

#include <memory>

#include "game/core/CoroutineItem.h"

class CoroutineChainItem : public CoroutineItem, public std::enable_shared_from_this<CoroutineChainItem> {
public:
    /// A chain item of `host` and `routine`; started at once when `head` is true.
    static std::shared_ptr<CoroutineChainItem> Create(engine::Component* host, RoutineFactory routine, bool head);

    /// Runs the routine to its end, then starts the next item, if any. Does not test whether
    /// the host is active (an inactive host runs nothing).
    void Start() override;
    /// Stops this item's running work; the next item is then never started.
    void Stop() override;
    /// Stops `next` if it was started, makes a new chain item of its host and routine that
    /// follows this one, and returns it, so that calls can be strung.
    std::shared_ptr<CoroutineChainItem> Then(const std::shared_ptr<CoroutineChainItem>& next);
    /// Sets the item this one follows.
    void Inherit(const std::shared_ptr<CoroutineChainItem>& parent) { parrentCoroutine = parent; }
    /// The item this one follows, or nullptr.
    std::shared_ptr<CoroutineChainItem> ParrentCoroutine() const { return parrentCoroutine.lock(); }

private:
    CoroutineChainItem(engine::Component* host, RoutineFactory routine);
    static engine::Routine ChainRoutine(std::shared_ptr<CoroutineChainItem> self);

    std::shared_ptr<CoroutineChainItem> nextCoroutine;
    std::weak_ptr<CoroutineChainItem> parrentCoroutine;
    engine::RoutineHandle workHandle;  // the work itself, run beside the link that waits for it
};
