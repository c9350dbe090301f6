#include "engine/platform/InputPump.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/InputState.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// The frame lives outside the pump, so making a pump resets all of it, held keys and typists
// included.
InputPump::InputPump() { CurrentInputFrame() = InputFrame{}; }

InputPump& InputPump::Current() { return Runtime::Current().GetOrCreateSubsystem<InputPump>(); }

void InputPump::Schedule(std::uint64_t frame, InputEvent event) { scheduled.emplace(frame, std::move(event)); }

void InputPump::Push(InputEvent event) { queue.push_back(std::move(event)); }

// Two frames keep both edges visible: an up queued in the same frame as its down would be held
// back by PollInput anyway.
void InputPump::ScheduleTap(std::uint64_t frame, glm::vec2 at) {
    Schedule(frame, InputEvent::PointerDownAt(at));
    Schedule(frame + 1, InputEvent::PointerUpAt(at));
}

namespace {
template <class T>
bool Holds(const std::vector<T>& list, T value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// Out-of-range values fall to slot 0, the None slot. ChangeButton never sets that bit, so such a
// key reads as not held.
std::size_t KeyIndex(Key key) { return static_cast<std::size_t>(key) < KeyCount ? static_cast<std::size_t>(key) : 0; }
std::size_t ButtonIndex(PadButton b) { return static_cast<std::size_t>(b) < PadButtonCount ? static_cast<std::size_t>(b) : 0; }

// Presses or releases key or button `i` (0: none); a press of a held one or a release of a
// free one changes nothing. False when `i` already changed this frame: the rest of the queue waits.
template <std::size_t N>
bool ChangeButton(std::bitset<N>& held, std::bitset<N>& down, std::bitset<N>& up, std::bitset<N>& changed, std::size_t i,
                  bool press) {
    // This test comes before the one for a second change, so a repeat does not stall the queue.
    // With A down, A down, A up in one frame, the first sets the bit, the second passes here, and
    // the up waits for the next frame.
    if (i == 0 || held.test(i) == press) return true;
    if (changed.test(i)) return false;
    (press ? down : up).set(i);
    held.set(i, press);
    changed.set(i);
    return true;
}
}  // namespace

// True for the release of a press key as well as its press. Turn keys do not count, since they
// slide a held pointer but cannot put it down.
bool InputPump::PressesFinger(const InputEvent& e) const {
    if (e.kind == InputEvent::Kind::KeyDown || e.kind == InputEvent::Kind::KeyUp) return Holds(standIn.pressKeys, e.key);
    if (e.kind == InputEvent::Kind::PadDown || e.kind == InputEvent::Kind::PadUp) return Holds(standIn.pressButtons, e.button);
    return false;
}

// Asked after the released key's bit is cleared, so with two press keys held, letting go of one
// still finds the other and the pointer stays down.
bool InputPump::FingerStillHeld() const {
    const InputFrame& f = CurrentInputFrame();
    for (Key k : standIn.pressKeys)
        if (f.keysHeld.test(KeyIndex(k))) return true;
    for (PadButton b : standIn.pressButtons)
        if (f.padHeld.test(ButtonIndex(b))) return true;
    return false;
}

// Each list counts once however many of its keys are held, and left and right cancel out. Keys,
// buttons and stick are summed before the clamp.
float InputPump::TurnAmount() const {
    const InputFrame& f = CurrentInputFrame();
    float turn = 0.0f;
    for (Key k : standIn.leftKeys)
        if (f.keysHeld.test(KeyIndex(k))) { turn -= 1.0f; break; }
    for (Key k : standIn.rightKeys)
        if (f.keysHeld.test(KeyIndex(k))) { turn += 1.0f; break; }
    for (PadButton b : standIn.leftButtons)
        if (f.padHeld.test(ButtonIndex(b))) { turn -= 1.0f; break; }
    for (PadButton b : standIn.rightButtons)
        if (f.padHeld.test(ButtonIndex(b))) { turn += 1.0f; break; }
    const float stick = f.padAxes[static_cast<std::size_t>(standIn.turnAxis) % PadAxisCount];
    const float travel = std::abs(stick);
    // Travel beyond the dead zone is stretched back to 0..1, so turning starts from zero at its
    // edge: with a dead zone of 0.25, a stick at -0.625 gives 0.375 / 0.75, a turn of -0.5. The
    // second test keeps the divisor above zero.
    if (travel > standIn.deadZone && standIn.deadZone < 1.0f)
        turn += std::copysign((travel - standIn.deadZone) / (1.0f - standIn.deadZone), stick);
    // A left key and a left button together sum to -2, which must not double the speed.
    return std::clamp(turn, -1.0f, 1.0f);
}

void InputPump::PollInput() {
    const std::uint64_t frame = Time::FrameCount();
    // The map is sorted by frame, so looking at its first entry is enough; <= also picks up events
    // scheduled for frames already past.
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
    // One-frame fields are cleared here, while held bits, stick positions and focus carry over
    // until an event changes them.
    f.pointerDown = f.pointerUp = false;
    f.keysDown.reset();
    f.keysUp.reset();
    f.padDown.reset();
    f.padUp.reset();
    f.focusChanged = false;
    f.scroll = 0.0f;
    f.typed.clear();
    bool pointerChanged = false;
    std::bitset<KeyCount> keyChanged;
    std::bitset<PadButtonCount> buttonChanged;
    const glm::vec2 anchor{standIn.anchor.x * static_cast<float>(Screen::Width()), standIn.anchor.y * static_cast<float>(Screen::Height())};

    std::size_t used = 0;
    for (; used < queue.size(); ++used) {
        const InputEvent& e = queue[used];
        const auto k = static_cast<std::size_t>(e.key) < KeyCount ? static_cast<std::size_t>(e.key) : 0;
        const auto b = static_cast<std::size_t>(e.button) < PadButtonCount ? static_cast<std::size_t>(e.button) : 0;
        // A stand-in press that would move the pointer a second time this frame waits, key and all.
        const bool padEvent = e.kind == InputEvent::Kind::PadDown || e.kind == InputEvent::Kind::PadUp;
        // Read before ChangeButton alters the bit, so that a repeated press of a held key is not
        // taken for a new finger press.
        const bool wasHeld = padEvent ? f.padHeld.test(b) : f.keysHeld.test(k);
        const bool finger = PressesFinger(e) && wasHeld != (e.kind == InputEvent::Kind::KeyDown || e.kind == InputEvent::Kind::PadDown);
        const bool fingerDown = finger && (e.kind == InputEvent::Kind::KeyDown || e.kind == InputEvent::Kind::PadDown);
        // Checked before the switch so that the key's own change waits too. Space pressed and
        // released in one frame puts the pointer down now; the release stops here and lifts it
        // next frame.
        if (finger && pointerChanged && (fingerDown ? !f.pointerHeld : f.pointerFromKeys)) break;
        bool deferRest = false;
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                if (f.pointerHeld) { f.pointerPosition = e.position; break; }  // already down: a move
                if (pointerChanged) { deferRest = true; break; }
                f.pointerDown = f.pointerHeld = pointerChanged = true;
                f.pointerPosition = e.position;
                break;
            case InputEvent::Kind::PointerUp:
                // Not down, or held by the keys: a move.
                if (!f.pointerHeld || f.pointerFromKeys) { f.pointerPosition = e.position; break; }
                // A down and up arriving together are split, so a quick tap is still held for one
                // frame.
                if (pointerChanged) { deferRest = true; break; }
                f.pointerUp = pointerChanged = true;
                f.pointerHeld = false;
                f.pointerPosition = e.position;
                break;
            case InputEvent::Kind::PointerMove: f.pointerPosition = e.position; break;
            case InputEvent::Kind::KeyDown:
            case InputEvent::Kind::KeyUp:
                deferRest = !ChangeButton(f.keysHeld, f.keysDown, f.keysUp, keyChanged, k, e.kind == InputEvent::Kind::KeyDown);
                break;
            case InputEvent::Kind::PadDown:
            case InputEvent::Kind::PadUp:
                deferRest = !ChangeButton(f.padHeld, f.padDown, f.padUp, buttonChanged, b, e.kind == InputEvent::Kind::PadDown);
                break;
            case InputEvent::Kind::PadMove:
                f.padAxes[static_cast<std::size_t>(e.axis) % PadAxisCount] = std::clamp(e.value, -1.0f, 1.0f);
                break;
            case InputEvent::Kind::Focus:
                // Losing and regaining focus within one step ends with the same value but still
                // reports a change.
                f.focusChanged = f.focusChanged || f.focused != (e.value > 0.5f);
                f.focused = e.value > 0.5f;
                if (!f.focused && Application::PauseOnFocusLoss()) Application::SetPaused(true);
                break;
            case InputEvent::Kind::Scroll: f.scroll += e.scroll; break;
            case InputEvent::Kind::Text: f.typed += e.text; break;
        }
        // Leaves before used is incremented, so this event is the first one tried in the next
        // step.
        if (deferRest) break;
        if (finger && fingerDown && !f.pointerHeld) {
            f.pointerDown = f.pointerHeld = pointerChanged = f.pointerFromKeys = true;
            f.pointerPosition = anchor;
        } else if (finger && !fingerDown && f.pointerFromKeys && !FingerStillHeld()) {
            f.pointerUp = pointerChanged = true;
            f.pointerHeld = f.pointerFromKeys = false;
        }
    }
    // Runs after all events, so a turn key pressed in this step already counts: half turn at 480
    // pixels per second for 1/60 s moves 4 pixels.
    if (f.pointerHeld && f.pointerFromKeys)
        f.pointerPosition.x += TurnAmount() * standIn.speed * static_cast<float>(Time::UnscaledDeltaTime());
    // Any press ends a pause, and goes no further: what it would have started stays unstarted.
    if (Application::Paused() && (f.pointerDown || f.keysDown.any() || f.padDown.any())) {
        // Only the press edges are dropped. The held bits stay, so the later release is still
        // recognised.
        f.pointerDown = false;
        f.keysDown.reset();
        f.padDown.reset();
        Application::SetPaused(false);
    }
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(used));
    // Measured against the position at the start of the step, so a jump to the anchor is part of
    // the delta.
    f.pointerDelta = f.pointerPosition - before;

    if (feedsEventSystem) EventSystem::Current().ProcessPointer(f.pointerPosition, f.pointerDown, f.pointerHeld, f.pointerUp);
}

}  // namespace engine
