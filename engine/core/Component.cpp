/*
 * Implements a component's enabled switch, routines and event subscriptions, passing routine
 * starts and enable changes to the runtime. Starting a routine goes through the current runtime,
 * whereas SetEnabled and the destructor also handle there being none. Subscription storage is made
 * on first use.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Component::Component(const Component& other) : Object(other), enabled(other.enabled) {}

Component::~Component() {
    for (auto& state : routines) {
        state->dead = true;
        // Destroying a coroutine that is not suspended is undefined behaviour, so a running one is
        // only marked dead and keeps its handle.
        if (!state->running && state->handle) {
            state->handle.destroy();
            state->handle = {};
        }
    }
}

Subscriptions& Component::Listening() {
    if (!listening) listening = std::make_unique<Subscriptions>();
    return *listening;
}

void Component::StopListening() {
    if (listening) listening->DisconnectAll();
}

void Component::RefuseForeignMethod() const {
    Log::Error("Listen with a member function of another class: not subscribed", this);
}

Transform& Component::GetTransform() const { return owner->GetTransform(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (Runtime* rt = Runtime::CurrentOrNull(); rt && owner) rt->OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled && owner && owner->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return Runtime::Current().StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle& handle) {
    // A handle that no longer locks, or whose routine belongs to another component, is ignored.
    if (auto s = handle.Lock(); s && s->host == this) Runtime::Current().StopRoutine(s);
}

void Component::StopAllRoutines() { Runtime::Current().StopAllRoutines(*this); }

}  // namespace engine
