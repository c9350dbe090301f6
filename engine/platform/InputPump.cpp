#include "engine/platform/InputPump.h"

#include "engine/core/Time.h"
#include "engine/platform/InputState.h"
#include "engine/ui/EventSystem.h"

namespace engine {

InputPump::InputPump() { CurrentInputFrame() = InputFrame{}; }

InputPump& InputPump::Current() { return Runtime::Current().GetOrCreateSubsystem<InputPump>(); }

void InputPump::Schedule(std::uint64_t frame, InputEvent event) { scheduled.emplace(frame, std::move(event)); }

void InputPump::Push(InputEvent event) { queue.push_back(std::move(event)); }

void InputPump::ScheduleTap(std::uint64_t frame, glm::vec2 at) {
    Schedule(frame, InputEvent::PointerDownAt(at));
    Schedule(frame + 1, InputEvent::PointerUpAt(at));
}

void InputPump::PollInput() {
    const std::uint64_t frame = Time::FrameCount();
    while (!scheduled.empty() && scheduled.begin()->first <= frame) {
        queue.push_back(std::move(scheduled.begin()->second));
        scheduled.erase(scheduled.begin());
    }
    if (device) {
        arrived.clear();
        device(arrived);
        for (InputEvent& e : arrived) queue.push_back(std::move(e));
    }

    InputFrame& f = CurrentInputFrame();
    const glm::vec2 before = f.pointerPosition;
    f.pointerDown = f.pointerUp = false;
    f.keysDown.reset();
    f.keysUp.reset();
    f.scroll = 0.0f;
    f.typed.clear();
    if (frameSource) {
        queue.clear();
        frameSource(f);
    }
    bool pointerChanged = false;
    std::bitset<KeyCount> keyChanged;

    std::size_t used = 0;
    for (; used < queue.size(); ++used) {
        const InputEvent& e = queue[used];
        const auto k = static_cast<std::size_t>(e.key) < KeyCount ? static_cast<std::size_t>(e.key) : 0;
        bool deferRest = false;
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                if (f.pointerHeld) { f.pointerPosition = e.position; break; }  // already down: a move
                if (pointerChanged) { deferRest = true; break; }
                f.pointerDown = f.pointerHeld = pointerChanged = true;
                f.pointerPosition = e.position;
                break;
            case InputEvent::Kind::PointerUp:
                if (!f.pointerHeld) { f.pointerPosition = e.position; break; }  // not down: a move
                if (pointerChanged) { deferRest = true; break; }
                f.pointerUp = pointerChanged = true;
                f.pointerHeld = false;
                f.pointerPosition = e.position;
                break;
            case InputEvent::Kind::PointerMove: f.pointerPosition = e.position; break;
            case InputEvent::Kind::KeyDown:
                if (k == 0 || f.keysHeld.test(k)) break;
                if (keyChanged.test(k)) { deferRest = true; break; }
                f.keysDown.set(k);
                f.keysHeld.set(k);
                keyChanged.set(k);
                break;
            case InputEvent::Kind::KeyUp:
                if (k == 0 || !f.keysHeld.test(k)) break;
                if (keyChanged.test(k)) { deferRest = true; break; }
                f.keysUp.set(k);
                f.keysHeld.reset(k);
                keyChanged.set(k);
                break;
            case InputEvent::Kind::Scroll: f.scroll += e.scroll; break;
            case InputEvent::Kind::Text: f.typed += e.text; break;
        }
        if (deferRest) break;
    }
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(used));
    f.pointerDelta = f.pointerPosition - before;
    if (frameListener) frameListener(f);

    if (feedsEventSystem) EventSystem::Current().ProcessPointer(f.pointerPosition, f.pointerDown, f.pointerHeld, f.pointerUp);
}

}  // namespace engine
