/*
 * Links timed actions so that each one starts its follower when its own work is over. Starting an
 * item launches a link routine on the host, which launches the work as a second routine and waits
 * for it, holding a shared pointer to its item meanwhile. An item must be owned by a shared
 * pointer before it starts, because the link is made with shared_from_this.
 */
#include "game/core/CoroutineChainItem.h"

CoroutineChainItem::CoroutineChainItem(engine::Component* host, RoutineFactory routine)
    : CoroutineItem(host, std::move(routine), false) {}

std::shared_ptr<CoroutineChainItem> CoroutineChainItem::Create(engine::Component* host, RoutineFactory routine,
                                                               bool head) {
    // The private constructor rules out make_shared here.
    std::shared_ptr<CoroutineChainItem> item(new CoroutineChainItem(host, std::move(routine)));
    if (head) item->Start();
    return item;
}

void CoroutineChainItem::Start() {
    if (engine::Component* h = host.Get()) runningHandle = h->StartRoutine(ChainRoutine(shared_from_this()));
}

void CoroutineChainItem::Stop() {
    // The link first: once it is dead, the end of the work can no longer start the next item.
    CoroutineItem::Stop();
    if (engine::Component* h = host.Get()) h->StopRoutine(workHandle);
}

std::shared_ptr<CoroutineChainItem> CoroutineChainItem::Then(const std::shared_ptr<CoroutineChainItem>& next) {
    if (!next) return nullptr;
    // `next` may have been created as a head and be running already; the follower made below does
    // that work from its beginning.
    next->Stop();
    // Only host and routine are taken over, so further links must be strung on the returned item,
    // not on `next`.
    std::shared_ptr<CoroutineChainItem> follower(new CoroutineChainItem(next->host.Get(), next->routine));
    nextCoroutine = follower;
    // The back link is weak, so the two items do not keep each other alive.
    follower->Inherit(shared_from_this());
    return follower;
}

engine::Routine CoroutineChainItem::ChainRoutine(std::shared_ptr<CoroutineChainItem> self) {
    engine::Component* h = self->host.Get();
    // Without a host or a routine the chain ends here and no follower starts.
    if (!h || !self->routine) co_return;
    self->workHandle = h->StartRoutine(self->routine());
    co_await self->workHandle;
    if (self->nextCoroutine) self->nextCoroutine->Start();
}
