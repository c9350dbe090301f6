#pragma once
// Feeds Input at the start of every frame: events from the devices (the app shell's window)
// and from scripts (tests, the bot, --input-script) go through one queue, in order. Each frame
// takes events until one would change the pointer, a key or a pad button a second time in the
// same frame; the rest waits for the next frame. Keys and pad buttons may stand in for a finger
// (SetStandInFinger). The frame's pointer state is then handed to the UI's event system.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/InputEvent.h"

namespace engine {

/// Keys and pad buttons that play the primary pointer for players without a mouse: holding a
/// press key or button holds the pointer down at `anchor` and letting go of the last one lifts
/// it; while it is held this way, the turn keys, the turn buttons and the turn axis slide it
/// sideways at up to `speed` pixels per second (unscaled time), as a finger dragged sideways.
/// A pointer the mouse or a finger holds is theirs: the keys leave it alone.
struct StandInFinger {
    std::vector<Key> pressKeys;
    std::vector<PadButton> pressButtons;
    std::vector<Key> leftKeys;
    std::vector<Key> rightKeys;
    std::vector<PadButton> leftButtons;
    std::vector<PadButton> rightButtons;
    PadAxis turnAxis = PadAxis::LeftX;
    float deadZone = 0.25f;        // stick travel that turns nothing
    glm::vec2 anchor{0.5f, 0.5f};  // where a press lands, as a fraction of the screen from the bottom-left
    float speed = 480.0f;          // pixels per second at full turn
};

class InputPump : public Subsystem {
public:
    /// Starts with no input: nothing held, the pointer at the origin.
    InputPump();

    /// The pump of the current runtime, made on first use.
    static InputPump& Current();

    /// Queues `event` for the input step of frame `frame` (Time::FrameCount() numbering,
    /// the first frame is 1). Events for frames already past run at the next input step.
    void Schedule(std::uint64_t frame, InputEvent event);
    /// Queues `event` for the next input step.
    void Push(InputEvent event);
    /// A tap: down at `frame`, up one frame later, both at `at`.
    void ScheduleTap(std::uint64_t frame, glm::vec2 at);
    /// Events waiting (scheduled or queued).
    std::size_t PendingCount() const { return queue.size() + scheduled.size(); }

    /// Where device events come from: called once per input step to append what arrived.
    using DeviceSource = std::function<void(std::vector<InputEvent>&)>;
    void SetDeviceSource(DeviceSource source) { device = std::move(source); }
    /// The keys and buttons that stand in for a finger (none by default).
    void SetStandInFinger(StandInFinger finger) { standIn = std::move(finger); }
    /// Whether each frame's pointer goes to the UI's event system (on by default).
    void SetFeedsEventSystem(bool value) { feedsEventSystem = value; }

    /// The input step: takes this frame's events and fixes Input's state.
    void PollInput() override;

private:
    bool PressesFinger(const InputEvent& e) const;
    bool FingerStillHeld() const;
    float TurnAmount() const;

    StandInFinger standIn;
    std::multimap<std::uint64_t, InputEvent> scheduled;  // equal frames keep the order queued
    std::deque<InputEvent> queue;
    std::vector<InputEvent> arrived;
    DeviceSource device;
    bool feedsEventSystem = true;
};

}  // namespace engine
