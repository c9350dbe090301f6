/*
 * Measures frame stages with the CPU clock, calling glFinish before each stop so that the stage's
 * GPU work is included. BeginFrame comes first, then Begin for each stage, and Collect last.
 */
#include "engine/render/gl/PassTimer.h"

#include "engine/render/gl/Gl.h"

namespace engine::gl {

void PassTimer::BeginFrame() {
    times = RenderPassTimes{};
    running = false;
    if (enabled) glFinish();  // what came before the frame is not its first stage's cost
}

void PassTimer::Begin(RenderPassKind next) {
    if (!enabled) return;
    End();
    pass = next;
    started = std::chrono::steady_clock::now();
    running = true;
}

void PassTimer::End() {
    if (!running) return;
    glFinish();
    times.milliseconds[static_cast<int>(pass)] +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    running = false;
}

void PassTimer::Collect(RenderPassTimes& out) {
    // Closes a stage still running, so its time is part of the sums.
    End();
    out = times;
}

}  // namespace engine::gl
