#pragma once
// Routines: C++20 coroutines run by a host component. Starting one runs it at once up to
// its first wait; the frame loop resumes it when its wait is over. A routine dies with its
// host (disable, deactivate, destroy) and never resumes on a dead object.
//
//   engine::Routine Blink(Light* light) {
//       while (true) { light->Toggle(); co_await engine::WaitSeconds(0.5f); }
//   }
//   host->StartRoutine(Blink(light));

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
struct RoutineState;

/// State of an asynchronous engine operation (a scene load or unload).
struct OperationState {
    bool done = false;
    float progress = 0.0f;
};

/// Handle to an asynchronous operation; a routine can `co_await` it.
class AsyncOperation {
public:
    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<OperationState> s) : state(std::move(s)) {}
    /// True once the operation has finished (an empty handle counts as finished).
    bool IsDone() const { return !state || state->done; }
    /// 0 to 1.
    float Progress() const { return state ? state->progress : 1.0f; }
    const std::shared_ptr<OperationState>& State() const { return state; }

    bool await_ready() const noexcept { return IsDone(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) { Suspend(h.promise().state); }
    void await_resume() const noexcept {}

private:
    void Suspend(RoutineState* routine);
    std::shared_ptr<OperationState> state;
};

/// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, Scaled, Unscaled, FixedStep, Routine, Operation };

/// The coroutine type of a routine. Move-only; it is inert until a host starts it.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// True when the routine holds a coroutine that has not been handed to a host.
    bool Valid() const { return static_cast<bool>(handle); }
    /// Gives up ownership of the coroutine frame.
    Handle Release() { Handle h = handle; handle = {}; return h; }

    // A routine awaited inside another runs on the same host; the outer waits for its end.
    bool await_ready() const noexcept { return !handle; }
    bool await_suspend(std::coroutine_handle<promise_type> outer);
    void await_resume() const noexcept {}

private:
    Handle handle;
};

/// Bookkeeping of one started routine; shared between its host, the scheduler and handles.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine::Handle handle;
    Component* host = nullptr;
    WaitKind wait = WaitKind::None;
    double wakeAt = 0.0;            // clock value for timed waits
    std::uint64_t armedFrame = 0;   // frame in which the wait began
    std::uint64_t sequence = 0;     // start order, for stable ordering
    bool running = false;
    bool dead = false;              // stopped or host gone: never resumes again
    bool finished = false;          // ran to its end
    std::shared_ptr<OperationState> operation;
    std::vector<std::shared_ptr<RoutineState>> waiters;  // routines waiting on this one
};

/// Handle to a started routine; reads as not running once it ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state(std::move(s)) {}
    /// True while the routine can still resume.
    bool IsRunning() const;
    /// Stops the routine where it stands; nothing after its current wait runs.
    void Stop();
    explicit operator bool() const { return IsRunning(); }

    // Awaiting a handle waits until that routine has ended (finished or stopped).
    bool await_ready() const noexcept { return !IsRunning(); }
    bool await_suspend(std::coroutine_handle<Routine::promise_type> outer);
    void await_resume() const noexcept {}

    std::shared_ptr<RoutineState> Lock() const { return state.lock(); }

private:
    std::weak_ptr<RoutineState> state;
};

/// Base of the wait awaitables: suspends and records the wait on the routine's state.
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

/// Resumes on the next frame, in the routine step.
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0.0}; }
/// Resumes at the first frame after `seconds` of scaled game time (0 still waits a frame).
inline WaitAwaiter WaitSeconds(double seconds) { return {WaitKind::Scaled, seconds}; }
/// Resumes at the first frame after `seconds` of real time, whatever the time scale.
inline WaitAwaiter WaitUnscaled(double seconds) { return {WaitKind::Unscaled, seconds}; }
/// Resumes right after the next physics step.
inline WaitAwaiter FixedStep() { return {WaitKind::FixedStep, 0.0}; }

}  // namespace engine
