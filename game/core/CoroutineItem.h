#pragma once
// Handle of a timed action run by a host component: it can start the action's routine on
// the host and stop it again. The routine is kept as a recipe, so a copy of an item (or a
// chain item made from it) can run the same work afresh.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

/// Makes the routine of an item; called each time the item starts.
using RoutineFactory = std::function<engine::Routine()>;

class CoroutineItem {
public:
    /// An item with no host and no work; starting it does nothing.
    CoroutineItem() = default;
    /// Keeps `host` and `routine`; starts at once when `start` is true.
    CoroutineItem(engine::Component* host, RoutineFactory routine, bool start);
    /// A new item with the host and routine of `other`; not started.
    CoroutineItem(const CoroutineItem& other);
    /// Takes over `other`, its running routine included.
    CoroutineItem(CoroutineItem&& other) noexcept = default;
    /// Takes over `other`, its running routine included.
    CoroutineItem& operator=(CoroutineItem&& other) noexcept = default;
    CoroutineItem& operator=(const CoroutineItem&) = delete;
    virtual ~CoroutineItem() = default;

    /// Starts the routine on the host if the host is active and enabled; else does nothing.
    virtual void Start();
    /// Stops the running routine, if it was started; its end actions do not run.
    virtual void Stop();
    /// The running routine (reads as not running before Start and after the end).
    engine::RoutineHandle RunningHandle() const { return runningHandle; }

protected:
    engine::Ref<engine::Component> host;
    engine::RoutineHandle runningHandle;
    RoutineFactory routine;
};
