/*
 * Picks the current runtime's state, or a per-thread one when there is none, and clears a state
 * from its last recorded slot back.
 */
#include "engine/core/RunState.h"

#include <atomic>

#include "engine/core/Runtime.h"

namespace engine {

void RunState::Clear() {
    while (!madeOrder.empty()) {
        const std::size_t slot = madeOrder.back();
        madeOrder.pop_back();
        // Moved out first, so the slot is already empty while the destructor runs.
        std::unique_ptr<Slot> dying = std::move(slots[slot]);
        dying.reset();
    }
}

std::size_t RunState::NextSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

RunState& CurrentRunState() {
    if (Runtime* runtime = Runtime::CurrentOrNull()) return runtime->State();
    thread_local RunState outsideAnyRun;
    return outsideAnyRun;
}

}  // namespace engine
