/*
 * Starts and stops one routine on a host component, making a new routine from the stored factory
 * on each start and keeping its handle for the stop.
 */
#include "game/core/CoroutineItem.h"

CoroutineItem::CoroutineItem(engine::Component* host, RoutineFactory routine, bool start)
    : host(host), routine(std::move(routine)) {
    // Qualified because a virtual call made during construction would not reach an override
    // anyway.
    if (start) CoroutineItem::Start();
}

// The handle is left out, so stopping the copy cannot end the routine of the original.
CoroutineItem::CoroutineItem(const CoroutineItem& other) : host(other.host), routine(other.routine) {}

void CoroutineItem::Start() {
    engine::Component* h = host.Get();
    if (!h || !routine || !h->IsActiveAndEnabled()) return;
    runningHandle = h->StartRoutine(routine());
}

void CoroutineItem::Stop() {
    if (engine::Component* h = host.Get()) h->StopRoutine(runningHandle);
}
