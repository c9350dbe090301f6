/*
 * Coroutines are started on a host component, stepped by hand one frame at a time, and judged by
 * how far they got, which they report through a log or counter passed by reference. The fixture
 * owns the runtime and the host, and a test advances time only through Frames, so between two
 * calls nothing resumes by itself. Because the coroutines keep references, what they write to must
 * outlive the last frame that can resume them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using engine::GameObject;
using engine::Routine;

namespace {

// Sixty frames make one simulated second, which is what the expected times and counts below are
// based on.
constexpr double Dt = 1.0 / 60.0;

struct Host : engine::Component {};

class RoutineTest : public ::testing::Test {
protected:
    // Create is given no runtime and relies on one existing already: rt is a member, so it is
    // constructed before SetUp runs. Quiet is a global log setting, hence the reset in TearDown.
    void SetUp() override {
        engine::Log::SetQuiet(true);
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    void TearDown() override { engine::Log::SetQuiet(false); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(Dt);
    }
    // Members are destroyed in reverse order, so log goes before rt. A routine still suspended at
    // that point must not touch its log while it is being destroyed.
    engine::Runtime rt;
    Host* host = nullptr;
    std::vector<std::string> log;
};

Routine Steps(std::vector<std::string>& log) {
    log.push_back("a");
    co_await engine::NextFrame();
    log.push_back("b");
    // A wait of zero seconds still suspends: "c" arrives one frame after "b", not in the same
    // step.
    co_await engine::WaitSeconds(0);
    log.push_back("c");
}

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenOneStepPerFrame) {
    host->StartRoutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

// Both kinds of wait are stamped in unscaled time, so their durations can be compared on one
// clock.
Routine Stamp(double seconds, bool unscaled, double& doneAt) {
    if (unscaled) co_await engine::WaitUnscaled(seconds);
    else co_await engine::WaitSeconds(seconds);
    doneAt = engine::Time::UnscaledTime();
}

TEST_F(RoutineTest, ScaledWaitsStretchWithTimeScaleAndUnscaledOnesDoNot) {
    engine::Time::SetTimeScale(0.5f);
    // A routine that does not finish leaves -1 behind, which fails the checks below. At scale 0.5
    // one scaled second takes 2.0 unscaled seconds, and the 200 frames cover about 3.3, enough for
    // both waits; the tolerance of two frames absorbs the rounding to frame boundaries.
    double scaledDone = -1, unscaledDone = -1;
    host->StartRoutine(Stamp(1.0, false, scaledDone));
    host->StartRoutine(Stamp(1.0, true, unscaledDone));
    Frames(200);
    EXPECT_NEAR(scaledDone, 2.0, 2 * Dt);
    EXPECT_NEAR(unscaledDone, 1.0, 2 * Dt);
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child-start");
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    log.push_back("child-end");
}

Routine Parent(std::vector<std::string>& log) {
    // Awaiting runs the child at once up to its own first wait, so "child-start" is logged inside
    // StartRoutine.
    co_await Child(log);
    log.push_back("parent-after");
}

TEST_F(RoutineTest, AwaitingARoutineWaitsForItsEnd) {
    host->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"child-start"}));
    Frames(1);
    EXPECT_EQ(log.size(), 1u);
    // The second frame ends the child's second wait, and the parent continues within that same
    // frame instead of losing another one.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"child-start", "child-end", "parent-after"}));
}

// The count goes up before the wait, so it reads one for the start plus one for each later resume.
Routine Forever(int& ticks) {
    while (true) {
        ++ticks;
        co_await engine::NextFrame();
    }
}

TEST_F(RoutineTest, DiesWithItsHostAndStopsByHandle) {
    int disabledTicks = 0, destroyedTicks = 0, stoppedTicks = 0;
    host->StartRoutine(Forever(disabledTicks));
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    other->StartRoutine(Forever(destroyedTicks));
    auto* third = GameObject::Create("third")->AddComponent<Host>();
    engine::RoutineHandle handle = third->StartRoutine(Forever(stoppedTicks));
    // All three counters stand at 3 here: one from the start and two from the frames. Disabling
    // the host or stopping the handle freezes its count at 3 from that moment, while the destroyed
    // host gets one more tick, to 4.
    Frames(2);
    host->SetEnabled(false);
    engine::Destroy(&other->GetGameObject());
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    Frames(3);
    host->SetEnabled(true);  // re-enabling does not revive it
    Frames(3);
    EXPECT_EQ(disabledTicks, 3);
    EXPECT_EQ(destroyedTicks, 4);  // still ran in the frame of the destroy request
    EXPECT_EQ(stoppedTicks, 3);
}

TEST_F(RoutineTest, InactiveHostStartsNothing) {
    host->GetGameObject().SetActive(false);
    int ticks = 0;
    // Zero ticks show that the body was not even run to its first wait; the caller still gets a
    // handle, which reads as not running.
    engine::RoutineHandle h = host->StartRoutine(Forever(ticks));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(ticks, 0);
}

Routine DeactivateOwnHost(Host* host, std::vector<std::string>& log) {
    co_await engine::NextFrame();
    log.push_back("before");
    host->GetGameObject().SetActive(false);
    log.push_back("after");  // the routine finishes its step, then never resumes
    co_await engine::NextFrame();
    log.push_back("never");
}

TEST_F(RoutineTest, RoutineMayDeactivateItsOwnHost) {
    host->StartRoutine(DeactivateOwnHost(host, log));
    // The first frame logs both entries. The two further frames give the second wait the chance to
    // end, so a routine that wrongly survived would log "never".
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
}

Routine AwaitHandle(engine::RoutineHandle h, std::vector<std::string>& log) {
    co_await h;
    log.push_back("other ended");
}

// Forever has no end of its own, so the waiter can only be released by the stop: being stopped
// counts as ending for whoever awaits the handle.
TEST_F(RoutineTest, AwaitingAHandleResumesWhenThatRoutineIsStopped) {
    int ticks = 0;
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    engine::RoutineHandle h = other->StartRoutine(Forever(ticks));
    host->StartRoutine(AwaitHandle(h, log));
    Frames(2);
    EXPECT_TRUE(log.empty());
    h.Stop();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"other ended"}));
}

// The wait comes before the count, so starting the routine adds nothing and the number equals the
// fixed steps seen.
Routine CountFixed(int& steps) {
    for (;;) {
        co_await engine::FixedStep();
        ++steps;
    }
}

TEST_F(RoutineTest, FixedStepWaitResumesOncePerPhysicsStep) {
    rt.GetTime().fixedDeltaTime = 0.02;
    int steps = 0;
    host->StartRoutine(CountFixed(steps));
    // Sixty frames are one second, and 1 / 0.02 gives 50 steps. One step of slack allows for
    // rounding where frame time and step time do not line up.
    Frames(60);
    EXPECT_NEAR(steps, 50, 1);
}

Routine LoadAndNote(engine::Runtime& rt, std::vector<std::string>& log) {
    engine::AsyncOperation op = rt.LoadSceneAsync(1);
    log.push_back(op.IsDone() ? "done-early" : "loading");
    co_await op;
    log.push_back("loaded:" + std::to_string(rt.LoadedSceneCount()));
}

TEST_F(RoutineTest, AwaitingASceneLoadResumesTheFrameAfterItFinished) {
    // Index 0 is not loaded in this test, so its builder can be null; index 1 is the level that
    // LoadAndNote asks for.
    rt.SetBuildList({{"main", nullptr}, {"level", [](engine::Scene&) { GameObject::Create("thing"); }}});
    host->StartRoutine(LoadAndNote(rt, log));
    Frames(1);  // the load completes at the end of this frame
    EXPECT_EQ(log, (std::vector<std::string>{"loading"}));
    Frames(1);
    EXPECT_EQ(log.back(), "loaded:2");  // the default scene and the level
}

}  // namespace
