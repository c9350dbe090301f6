/*
 * Pins down the timing of single tweens: when they start, advance, loop, call back and end. Most
 * tests drive the fixture's value through Run, step time with Frames or Seconds, and compare the
 * value with what the elapsed time implies. A frame is 1/60 of a second, so expected values and
 * update counts follow from frame counts. Tests may also write value directly between steps, which
 * shows when a tween reads its start.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

using engine::Ease;
using engine::LoopType;
using engine::Tweener;
namespace Tween = engine::Tween;

namespace {

class TweenTimingTest : public tweentest::TweenTest {
protected:
    // A linear tween of `value` to `end`.
    Tweener Run(float end, float duration) {
        // Linear easing makes the expected value proportional to elapsed time. The lambdas capture
        // the fixture, so every tween made here reads and writes the same value.
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration).SetEase(Ease::Linear);
    }
    float value = 0.0f;
};

TEST_F(TweenTimingTest, AdvancesInTheFrameItIsMadeAndFinishesOnTime) {
    int completions = 0;
    auto h = Run(1.0f, 1.0f).OnComplete([&] { ++completions; });
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsPlaying());
    Frames(1);
    // One frame already moves the tween by 1/60, so no frame is lost between making it and its
    // first step. Frame 30 then gives 0.5 and frame 60 exactly 1.
    EXPECT_NEAR(value, 1.0f / 60.0f, 1e-5f);
    Frames(29);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    Frames(30);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0u);
    // A handle to a finished tween is harmless.
    h.Kill(true);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTimingTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        float atOneAndAHalf;  // seconds into 1-second loops of 0 -> 2
        float atEnd;
    };
    // At 1.5 s each case is halfway through its second loop. Restart runs 0 to 2 again and stands
    // at 1, Yoyo is on its way back from 2 and also stands at 1, and Incremental goes on from 2
    // and stands at 3. Three incremental loops of 2 end at 6.
    const Case cases[] = {
        {LoopType::Restart, 2, 1.0f, 2.0f},
        {LoopType::Yoyo, 2, 1.0f, 0.0f},
        {LoopType::Incremental, 3, 3.0f, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        value = 0.0f;
        int steps = 0;
        int completions = 0;
        Run(2.0f, 1.0f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completions; });
        Seconds(1.5);
        EXPECT_NEAR(value, c.atOneAndAHalf, 1e-3f);
        EXPECT_EQ(steps, 1);
        // Runs the remaining loops plus a margin of 0.1 s: 3 - 1.5 + 0.1 = 1.6 s for the
        // three-loop case.
        Seconds(c.loops - 1.5 + 0.1);
        EXPECT_EQ(value, c.atEnd);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTimingTest, EndlessYoyoKeepsSwingingUntilKilled) {
    int completions = 0;
    auto h = Run(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    // Two loops of 0.5 s bring the value up and back to 0. Another 0.25 s is half of the next
    // rise, hence 0.5.
    Seconds(1.0);
    EXPECT_NEAR(value, 0.0f, 1e-4f);
    Seconds(0.25);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    Seconds(10.0);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(completions, 0);
    // Completing an endless tween lands on the end of the running loop.
    Seconds(0.25);
    h.Kill(true);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTimingTest, DelayWaitsAndTheStartIsReadWhenItEnds) {
    bool started = false;
    Run(10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { started = true; });
    Seconds(0.4);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(started);
    // The start is read when the delay ends, so the tween runs from 5 to 10 and stands at 7.5
    // after half its duration. A start read at creation would give 5 there.
    value = 5.0f;  // someone else moved it during the delay
    Seconds(0.1);
    EXPECT_TRUE(started);
    Seconds(0.5);
    EXPECT_NEAR(value, 7.5f, 1e-2f);
    Seconds(0.5);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTimingTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0.0f;
    Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Run(1.0f, 1.0f).SetUpdate(true);
    // One second of frames now counts as half a second for the scaled tween, while the one with
    // SetUpdate(true) completes.
    engine::Time::SetTimeScale(0.5f);
    Seconds(1.0);
    EXPECT_EQ(value, 1.0f);
    EXPECT_NEAR(scaled, 0.5f, 1e-3f);
    // With the scale at zero the scaled tween stands still at 0.5, and a new unscaled one still
    // gets from 0 to 1.
    engine::Time::SetTimeScale(0.0f);
    value = 0.0f;
    Run(1.0f, 1.0f).SetUpdate(true);
    Seconds(1.0);
    EXPECT_EQ(value, 1.0f);
    EXPECT_NEAR(scaled, 0.5f, 1e-3f);
}

TEST_F(TweenTimingTest, KillWithAndWithoutCompleting) {
    float other = 0.0f;
    int calls = 0;
    auto stays = Run(1.0f, 1.0f).OnComplete([&] { ++calls; });
    auto jumps = Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).OnComplete([&] { ++calls; });
    Seconds(0.5);
    // Whatever was reached here must stay: a plain Kill neither moves the value to its end nor
    // calls back.
    const float halfway = value;
    stays.Kill();
    EXPECT_EQ(calls, 0);
    jumps.Kill(true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(other, 1.0f);
    Seconds(1.0);
    EXPECT_EQ(value, halfway);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(stays.IsActive());
    EXPECT_FALSE(jumps.IsActive());

    // Completing a tween still in its delay starts it and lands on the end.
    value = 3.0f;
    // No frame runs between creation and Kill, so the whole 5 s delay is skipped within this
    // statement.
    Run(8.0f, 1.0f).SetDelay(5.0f).Kill(true);
    EXPECT_EQ(value, 8.0f);
}

TEST_F(TweenTimingTest, PauseHoldsThePlayhead) {
    auto h = Run(1.0f, 1.0f);
    Seconds(0.25);
    h.Pause();
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    const float held = value;
    Seconds(2.0);
    EXPECT_EQ(value, held);
    h.Play();
    // 0.25 s before the pause and 0.75 s after it make up the full duration. The 2 s spent paused
    // do not count.
    Seconds(0.75);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTimingTest, CallbacksOrderAndUpdateCount) {
    std::vector<std::string> log;
    int updates = 0;
    Run(1.0f, 0.1f)
        .SetLoops(2)
        .OnStart([&] { log.push_back("start"); })
        .OnUpdate([&] { ++updates; })
        .OnStepComplete([&] { log.push_back("step"); })
        .OnComplete([&] { log.push_back("complete"); });
    Seconds(1.0);
    // OnStart fires once for both loops, and the last loop reports its step before the completion.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "step", "complete"}));
    // Two loops of 0.1 s take 12 frames, with one update in each. The frames left in the second
    // add none, since the tween has ended.
    EXPECT_EQ(updates, 12);
}

TEST_F(TweenTimingTest, ZeroDurationCompletesOnTheFirstStep) {
    int calls = 0;
    Run(4.0f, 0.0f).OnComplete([&] { ++calls; });
    // Even with no duration, nothing is written until a frame runs.
    EXPECT_EQ(value, 0.0f);
    Frames(1);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(calls, 1);
    // Endless loops of nothing would never end: they run once.
    Run(5.0f, 0.0f).SetLoops(-1).OnComplete([&] { ++calls; });
    Frames(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTimingTest, TweenMadeInACallbackStartsNextFrame) {
    // The inner tween is made while the frame that ends the outer one is being processed. It is
    // not advanced in that same frame, so value is still exactly 1 afterwards. The next frame
    // takes it 1/30 of the way from 1 to 3.
    Run(1.0f, 0.5f).OnComplete([this] { Run(3.0f, 0.5f); });
    Seconds(0.5);
    EXPECT_EQ(value, 1.0f);
    Frames(1);
    EXPECT_NEAR(value, 1.0f + 2.0f / 30.0f, 1e-4f);
    Seconds(0.5);
    EXPECT_EQ(value, 3.0f);
}

TEST_F(TweenTimingTest, RelativeFromAndCurveEasing) {
    value = 2.0f;
    // The end counts as an offset from the start: 2 + 3 = 5.
    Run(3.0f, 1.0f).SetRelative();
    Seconds(1.0);
    EXPECT_EQ(value, 5.0f);

    // From jumps at once, then plays to the end.
    Run(9.0f, 1.0f).From(1.0f);
    EXPECT_EQ(value, 1.0f);
    Seconds(1.0);
    EXPECT_EQ(value, 9.0f);

    // A curve easing: strength rises and falls back over two yoyo loops.
    value = 0.0f;
    std::vector<float> seen;
    Run(0.8f, 0.5f)
        .SetEase(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f))
        .SetLoops(2, LoopType::Yoyo)
        .OnUpdate([&] { seen.push_back(value); });
    Seconds(0.25);
    // The curve is symmetric, so halfway in time is also halfway in value: 0.4 of 0.8.
    EXPECT_NEAR(value, 0.4f, 1e-3f);
    Seconds(0.25);
    EXPECT_NEAR(value, 0.8f, 1e-5f);
    Seconds(0.5);
    EXPECT_EQ(value, 0.0f);
    // Two loops of 0.5 s are 60 frames, each with one update.
    EXPECT_EQ(seen.size(), 60u);
}

TEST_F(TweenTimingTest, EveryValueTypeReachesItsEnd) {
    int i = 0;
    glm::vec2 v2(0.0f);
    glm::vec3 v3(0.0f);
    glm::vec4 v4(0.0f);
    glm::quat q(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    Tween::To([&] { return i; }, [&](int v) { i = v; }, 10, 1.0f).SetEase(Ease::Linear);
    Tween::To([&] { return v2; }, [&](const glm::vec2& v) { v2 = v; }, glm::vec2(1, 2), 1.0f);
    Tween::To([&] { return v3; }, [&](const glm::vec3& v) { v3 = v; }, glm::vec3(1, 2, 3), 1.0f);
    Tween::To([&] { return v4; }, [&](const glm::vec4& v) { v4 = v; }, glm::vec4(1, 2, 3, 4), 1.0f);
    Tween::To([&] { return q; }, [&](const glm::quat& v) { q = v; }, turned, 1.0f);
    Seconds(0.26);
    // At 0.26 s the linear value is a little above 2.6. Rounding gives 3 where cutting off the
    // fraction would give 2.
    EXPECT_EQ(i, 3);  // whole numbers round
    Seconds(0.74);
    EXPECT_EQ(i, 10);
    EXPECT_EQ(v2, glm::vec2(1, 2));
    EXPECT_EQ(v3, glm::vec3(1, 2, 3));
    EXPECT_EQ(v4, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(q, turned);

    float last = -1.0f;
    Tween::Value(2.0f, 4.0f, 0.5f, [&](const float& v) { last = v; });
    // The setter has already received the start value with no frame run, so last is 2 and no
    // longer -1.
    EXPECT_EQ(last, 2.0f);
    Seconds(0.5);
    EXPECT_EQ(last, 4.0f);
}

TEST_F(TweenTimingTest, DelayedCallRunsOnceAfterItsTime) {
    int calls = 0;
    Tween::DelayedCall(0.5f, [&] { ++calls; });
    // Checks on both sides of the 0.5 s mark, at 0.45 s and 0.55 s, so that a few frames of slack
    // do not matter.
    Seconds(0.45);
    EXPECT_EQ(calls, 0);
    Seconds(0.1);
    EXPECT_EQ(calls, 1);
    Seconds(1.0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
