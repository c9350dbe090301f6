#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The running components of `go` that implement H, as weak handles: a handler may destroy
// or disable the others while the notification goes round.
template <class H>
std::vector<Ref<Component>> HandlersOn(GameObject& go) {
    std::vector<Ref<Component>> out;
    for (const auto& c : go.Components())
        if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) out.emplace_back(c.get());
    return out;
}

// The nearest object from `start` upwards that has a running H.
template <class H>
GameObject* FindHandlerObject(GameObject* start) {
    for (Transform* t = start ? &start->GetTransform() : nullptr; t; t = t->Parent())
        if (!HandlersOn<H>(t->GetGameObject()).empty()) return &t->GetGameObject();
    return nullptr;
}

template <class H, class Call>
void Send(GameObject* target, Call call) {
    if (!target) return;
    for (const Ref<Component>& c : HandlersOn<H>(*target))
        if (Component* alive = c.Get(); alive && alive->IsActiveAndEnabled()) call(*dynamic_cast<H*>(alive));
}

}  // namespace

EventSystem& EventSystem::Current() { return Runtime::Current().GetOrCreateSubsystem<EventSystem>(); }

std::vector<UiRaycastHit> EventSystem::RaycastAll(glm::vec2 screenPoint) {
    std::vector<UiRaycastHit> out;
    CollectHits(screenPoint, out);
    return out;
}

void EventSystem::CollectHits(glm::vec2 screenPoint, std::vector<UiRaycastHit>& out) {
    out.clear();
    Canvas::CollectRootCanvases(roots);
    for (Canvas* canvas : roots) {
        canvas->UpdateLayout();
        WalkCanvas(*canvas, [&](const CanvasElement& e) {
            if (!e.graphic->RaycastTarget() || !e.group.blocksRaycasts) return;
            if (e.rect->ContainsScreenPoint(screenPoint)) out.push_back({e.graphic, &e.graphic->GetGameObject()});
        });
    }
    // Both walks run in draw order; the last drawn is on top.
    std::reverse(out.begin(), out.end());
}

void EventSystem::PrepareRender() {
    Canvas::CollectRootCanvases(roots);
    for (Canvas* canvas : roots) canvas->UpdateLayout();
}

const std::vector<UiRaycastHit>& EventSystem::RaycastAllKept(glm::vec2 screenPoint) {
    CollectHits(screenPoint, keptHits);
    return keptHits;
}

bool EventSystem::IsPointerOverUI(glm::vec2 screenPoint) { return !RaycastAllKept(screenPoint).empty(); }

void EventSystem::ProcessPointer(glm::vec2 screenPosition, bool wentDown, bool held, bool wentUp) {
    position = screenPosition;
    CollectHits(screenPosition, hits);
    overUi = !hits.empty();
    GameObject* topmost = hits.empty() ? nullptr : hits.front().gameObject;

    if (wentDown) {
        if (pressActive) Release(topmost, false);
        pressPosition = screenPosition;
        PointerEventData event{screenPosition, pressPosition, nullptr, topmost};
        GameObject* target = FindHandlerObject<IPointerDownHandler>(topmost);
        Send<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
        // An element that only clicks still owns the press, so its click can follow.
        if (!target) target = FindHandlerObject<IPointerClickHandler>(topmost);
        pressed = target;
        pressActive = true;
    }
    if (pressActive && wentUp) Release(topmost, true);
    else if (pressActive && !held && !wentDown) Release(topmost, false);
}

void EventSystem::Release(GameObject* topmost, bool allowClick) {
    const Ref<GameObject> target = pressed;
    PointerEventData event{position, pressPosition, target.Get(), topmost};
    pressActive = false;
    pressed = nullptr;
    Send<IPointerUpHandler>(target.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    // A click needs the release over the pressed object, which an up handler may have removed.
    if (!allowClick || !target || target->IsDestroying()) return;
    if (FindHandlerObject<IPointerClickHandler>(topmost) == target.Get())
        Send<IPointerClickHandler>(target.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
}

}  // namespace engine
