#pragma once
// Time of each stage of a frame. A software rasteriser defers its work until the frame is
// flushed, so GL timer queries put the cost of one stage into another; this waits for the GPU
// at every stage boundary instead and reads the clock. That costs a little throughput, so the
// renderer only times its stages when asked to (benchmarks). Stages run one after another,
// never nested; a stage that runs more than once a frame (one per camera) sums.

#include <chrono>

#include "engine/render/RenderStats.h"

namespace engine::gl {

class PassTimer {
public:
    /// Switches timing on or off (off: Begin and End do nothing).
    void SetEnabled(bool value) { enabled = value; }
    bool Enabled() const { return enabled; }
    /// Forgets the times of the previous frame.
    void BeginFrame();
    /// Starts timing `pass` (ending the stage timed before, if any).
    void Begin(RenderPassKind pass);
    /// Ends the stage being timed.
    void End();
    /// Writes this frame's sums per stage into `out`.
    void Collect(RenderPassTimes& out);

private:
    RenderPassTimes times;
    RenderPassKind pass = RenderPassKind::Clear;
    std::chrono::steady_clock::time_point started;
    bool running = false;
    bool enabled = false;
};

}  // namespace engine::gl
