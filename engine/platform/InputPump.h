#pragma once
// Feeds Input at the start of every frame: events from the devices (the app shell's window)
// and from scripts (tests, the bot, --input-script) go through one queue, in order. Each frame
// takes events until one would change the pointer or a key a second time in the same frame;
// the rest waits for the next frame. The frame's pointer state is then handed to the UI's
// event system.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/InputState.h"

namespace engine {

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
    /// Whether each frame's pointer goes to the UI's event system (on by default).
    void SetFeedsEventSystem(bool value) { feedsEventSystem = value; }

    /// Where a replay's frames come from: while set, each input step drops what devices,
    /// scripts and pushes gave and lets `source` fill the frame instead (its per-frame fields
    /// cleared first); devices are still polled, so a window can be closed.
    using FrameSource = std::function<void(InputFrame&)>;
    void SetFrameSource(FrameSource source) { frameSource = std::move(source); }
    /// Hears every frame's input once it is fixed, before the UI sees it (a recording).
    using FrameListener = std::function<void(const InputFrame&)>;
    void SetFrameListener(FrameListener listener) { frameListener = std::move(listener); }

    /// The input step: takes this frame's events and fixes Input's state.
    void PollInput() override;

private:
    std::multimap<std::uint64_t, InputEvent> scheduled;  // equal frames keep the order queued
    std::deque<InputEvent> queue;
    std::vector<InputEvent> arrived;
    DeviceSource device;
    FrameSource frameSource;
    FrameListener frameListener;
    bool feedsEventSystem = true;
};

}  // namespace engine
