#include "game/core/Spliter.h"

#include "engine/core/Transform.h"

void Spliter::Update() { DetachChildren(); }

void Spliter::DetachChildren() {
    engine::Transform& transform = GetTransform();
    while (transform.ChildCount() > 0) {
        const std::size_t before = transform.ChildCount();
        transform.GetChild(0)->SetParent(nullptr, true);
        // A move refused by the engine (an object being torn down) must not spin forever.
        if (transform.ChildCount() == before) break;
    }
}
