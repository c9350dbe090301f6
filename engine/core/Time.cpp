/*
 * Reads and sets the clocks and rates of whichever runtime is current at the call, narrowing
 * lengths and rates to float but returning the two running clocks as doubles.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {

namespace {
TimeState& T() { return Runtime::Current().GetTime(); }
}  // namespace

float Time::DeltaTime() {
    const TimeState& t = T();
    // A step reads the length fixed at its start, so SetFixedDeltaTime called inside it leaves
    // this value alone.
    return static_cast<float>(t.inFixedStep ? t.stepLength : t.deltaTime);
}
float Time::UnscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::SmoothDeltaTime() { return static_cast<float>(T().smoothDeltaTime); }
float Time::TimeScale() { return static_cast<float>(T().timeScale); }
// Negative scales become 0: -2 stores 0.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0.0f ? 0.0 : scale; }
float Time::FixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float step) { T().fixedDeltaTime = step; }
double Time::GameTime() { return T().time; }
double Time::UnscaledTime() { return T().unscaledTime; }
std::uint64_t Time::FrameCount() { return T().frameCount; }
bool Time::InFixedStep() { return T().inFixedStep; }

}  // namespace engine
