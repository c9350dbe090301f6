#pragma once
// GPU time of each stage of a frame through GL timer queries (GL_TIME_ELAPSED). Stages run one
// after another, never nested; a stage that runs more than once a frame (one per camera) sums.
// Reading the results waits for the GPU, so the renderer only times its passes when asked to.

#include <vector>

#include "engine/render/RenderStats.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

class PassTimer {
public:
    PassTimer() = default;
    PassTimer(const PassTimer&) = delete;
    PassTimer& operator=(const PassTimer&) = delete;
    ~PassTimer();

    /// Switches timing on or off (off: Begin and End do nothing).
    void SetEnabled(bool value) { enabled = value; }
    bool Enabled() const { return enabled; }
    /// Forgets the queries of the previous frame.
    void BeginFrame();
    /// Starts timing `pass` (ending the stage timed before, if any).
    void Begin(RenderPassKind pass);
    /// Ends the stage being timed.
    void End();
    /// Waits for this frame's queries and writes the sums per stage into `out`.
    void Collect(RenderPassTimes& out);

private:
    struct Slot {
        GLuint query = 0;
        RenderPassKind pass = RenderPassKind::Clear;
    };
    std::vector<Slot> slots;  // grows to the most stages a frame has run, then stays
    std::size_t used = 0;
    bool running = false;
    bool enabled = false;
};

}  // namespace engine::gl
