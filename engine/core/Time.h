#pragma once
// Game time of the running frame loop. Values are valid from the first frame on; inside a
// physics step DeltaTime() reads as the length of that step. A step's length is fixed when
// the step begins: a step length set inside a step (in FixedUpdate, a contact or trigger
// handler) or in Update applies from the next step; a time scale from the next frame.

#include <cstdint>

namespace engine {

/// The clocks and rates one runtime keeps.
struct TimeState {
    double deltaTime = 0.0;          // scaled seconds of this frame
    double unscaledDeltaTime = 0.0;  // real seconds of this frame (after clamping)
    double smoothDeltaTime = 1.0 / 60.0;
    double timeScale = 1.0;
    double fixedDeltaTime = 0.02;    // physics step length in scaled seconds (the setting)
    double stepLength = 0.0;         // length of the step in progress, fixed at its start
    double maximumDeltaTime = 1.0 / 3.0;  // a longer frame (a debugger pause) is cut to this
    int maxStepsPerFrame = 4;        // physics steps beyond this in one frame are dropped
    double time = 0.0;               // scaled clock
    double unscaledTime = 0.0;       // real clock since start
    double fixedTime = 0.0;          // scaled clock of the physics steps
    double accumulator = 0.0;
    std::uint64_t fixedStepCount = 0;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

/// Static view of the current runtime's time.
class Time {
public:
    /// Scaled seconds of this frame; the step length inside a physics step.
    static float DeltaTime();
    /// Real seconds of this frame.
    static float UnscaledDeltaTime();
    /// Scaled frame time smoothed over recent frames.
    static float SmoothDeltaTime();
    static float TimeScale();
    /// Sets the time scale (0 pauses physics and scaled waits); applies from the next frame.
    static void SetTimeScale(float scale);
    /// Physics step length in scaled seconds.
    static float FixedDeltaTime();
    /// Sets the physics step length; applies from the next step.
    static void SetFixedDeltaTime(float step);
    /// Scaled game clock in seconds.
    static double GameTime();
    /// Real clock in seconds since the runtime started.
    static double UnscaledTime();
    /// Frames begun since the runtime started (the first frame is 1).
    static std::uint64_t FrameCount();
    /// True while a physics step runs.
    static bool InFixedStep();
};

}  // namespace engine
