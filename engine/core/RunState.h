#pragma once
// State that belongs to one run of the program, not to the process: what a second run in the
// same process must not inherit (the input frame, render settings, the preference store, the
// log console, the game's registered singletons and level counters, ...). Each runtime owns
// one RunState; code keeps its state as `RunLocal<Its>()` where it once kept a static, so its
// call sites stay as they are and the state goes away with the run.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// One value of each type asked for, made (value-initialised) on first use and destroyed, in
/// reverse order of making, with its owner.
class RunState {
public:
    RunState() = default;
    ~RunState() { Clear(); }
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    /// This run's T.
    template <class T>
    T& Get() {
        const std::size_t slot = SlotOf<T>();
        if (slot < slots.size() && slots[slot]) return static_cast<Holder<T>&>(*slots[slot]).value;
        // Made before it is stored: T's constructor may ask for other values and grow the list.
        auto made = std::make_unique<Holder<T>>();
        T& value = made->value;
        if (slot >= slots.size()) slots.resize(slot + 1);
        slots[slot] = std::move(made);
        madeOrder.push_back(slot);
        return value;
    }
    /// Destroys every value, the last made first. A value's destructor may still ask for
    /// any value (one already gone is made again, and goes next).
    void Clear();

private:
    struct Slot {
        virtual ~Slot() = default;
    };
    template <class T>
    struct Holder final : Slot {
        T value{};
    };
    static std::size_t NextSlot();
    /// The slot of T, the same in every RunState of the process.
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    std::vector<std::unique_ptr<Slot>> slots;
    std::vector<std::size_t> madeOrder;
};

/// The state of the current run: the current runtime's, or, where no runtime exists (a tool
/// or a test without one), this thread's state outside any run.
RunState& CurrentRunState();

/// The current run's T (see RunState).
template <class T>
T& RunLocal() {
    return CurrentRunState().Get<T>();
}

}  // namespace engine
