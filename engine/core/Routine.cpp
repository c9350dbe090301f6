/*
 * Connects coroutine awaits and handle operations to the current Runtime, which does the
 * scheduling. Awaiting a Routine starts it as a child on the same host; awaiting a handle, a time
 * or an operation only registers the waiter. The waiter's RoutineState is found through its
 * promise, so the awaiting coroutine must itself have been started by a Runtime.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> outer) {
    RoutineState* outerState = outer.promise().state;
    Runtime& rt = Runtime::Current();
    RoutineHandle child = rt.StartRoutine(*outerState->host, std::move(*this));
    if (outerState->dead) return true;  // the child stopped our host: stay put, the driver frees us
    auto childState = child.Lock();
    // False resumes the outer routine at once: the child was refused or ended during its first
    // run, so nothing would wake a waiter later.
    if (!childState || childState->finished || childState->dead) return false;
    rt.WaitOnRoutine(*outerState, *childState);
    return true;
}

bool RoutineHandle::IsRunning() const {
    auto s = state.lock();
    return s && !s->dead && !s->finished;
}

void RoutineHandle::Stop() {
    if (auto s = state.lock()) Runtime::Current().StopRoutine(s);
}

bool RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> outer) {
    auto target = state.lock();
    // An ended target has already released its waiters, so registering now would wait forever.
    if (!target || target->dead || target->finished) return false;
    Runtime::Current().WaitOnRoutine(*outer.promise().state, *target);
    return true;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    Runtime::Current().ArmWait(*h.promise().state, kind, seconds);
}

void AsyncOperation::Suspend(RoutineState* routine) { Runtime::Current().WaitOnOperation(*routine, state); }

}  // namespace engine
