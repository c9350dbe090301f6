/*
 * Exercises timelines that play tweens, gaps and callbacks as one. Parts write into plain floats
 * and add timestamped notes to a shared log, so order and timing are checked together by comparing
 * strings. The tests step frames to chosen moments and cover placement, pausing, restart and yoyo
 * loops, early completion, and a tween that was already running when it was appended. The floats
 * are captured by reference and must outlive the stepping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

using engine::Ease;
using engine::LoopType;
using engine::Tweener;
namespace Tween = engine::Tween;

namespace {

class SequenceTest : public tweentest::TweenTest {
protected:
    // A linear tween of `slot` to `end` that notes when it starts and ends.
    Tweener Part(float& slot, float end, float duration, const std::string& name) {
        // The getter reads the slot when the part begins, not when it is created, so a later part
        // on the same slot carries on from where the earlier one ended.
        return Tween::To([&slot] { return slot; }, [&slot](float v) { slot = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Note(name + ".start"); })
            .OnComplete([this, name] { Note(name + ".end"); });
    }
    void Note(const std::string& what) {
        const double t = engine::Time::GameTime();
        // Adding 0.5 rounds to the nearest tenth; cutting off alone would turn a time of 0.5999
        // into 5.
        log.push_back(what + "@" + std::to_string(static_cast<int>(t * 10.0 + 0.5)));  // tenths of a second
    }
    std::vector<std::string> log;
    float a = 0.0f, b = 0.0f, c = 0.0f;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirPlaces) {
    // Append puts a at 0 to 0.5 and Join starts b with it, so the end moves to 1.0. The interval
    // extends it to 1.5, where the mark fires, and c fills 1.5 to 2.0. Insert uses absolute times
    // and leaves the end alone: the delayed call placed at 0.2 fires at 0.3.
    auto seq = Tween::NewSequence()
                   .Append(Part(a, 1.0f, 0.5f, "a"))
                   .Join(Part(b, 1.0f, 1.0f, "b"))
                   .AppendInterval(0.5f)
                   .AppendCallback([this] { Note("mark"); })
                   .Append(Part(c, 1.0f, 0.5f, "c"))
                   .Insert(0.2f, Tween::DelayedCall(0.1f, [this] { Note("inserted"); }))
                   .InsertCallback(0.6f, [this] { Note("at0.6"); })
                   .OnComplete([this] { Note("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);
    Seconds(0.5);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    EXPECT_EQ(c, 0.0f);
    // Stops at 2.1 seconds, a little past the end, so rounding in the summed frame times cannot
    // leave the sequence unfinished.
    Seconds(1.6);
    EXPECT_EQ(c, 1.0f);
    // Order matters at equal times too: the mark comes before c starts, and the last part ends
    // before the sequence reports done.
    EXPECT_EQ(log, (std::vector<std::string>{"a.start@0", "b.start@0", "inserted@3", "a.end@5", "at0.6@6", "b.end@10",
                                             "mark@15", "c.start@15", "c.end@20", "done@20"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, PartsStopRunningOnTheirOwn) {
    auto part = Part(a, 1.0f, 1.0f, "a");
    auto seq = Tween::NewSequence().AppendInterval(1.0f).Append(part);
    Seconds(0.5);
    // On its own the part would be halfway by now; inside the sequence it waits for the interval
    // to pass.
    EXPECT_EQ(a, 0.0f);
    EXPECT_TRUE(part.IsActive());  // a part is active while its sequence is
    // Only the sequence is counted, not the part it holds.
    EXPECT_EQ(Tween::ActiveCount(), 1u);
    seq.Pause();
    Seconds(1.0);
    EXPECT_EQ(a, 0.0f);
    seq.Play();
    // The paused second does not count: 0.5 played before it plus 1.5 now make up the 2 second
    // timeline.
    Seconds(1.5);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FALSE(part.IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartValues) {
    int marks = 0;
    auto seq = Tween::NewSequence()
                   .Append(Part(a, 1.0f, 0.5f, "up"))
                   .Append(Part(a, 3.0f, 0.5f, "on"))
                   .AppendCallback([&] { ++marks; })
                   .SetLoops(3);
    // One loop lasts a second, and 0.75 is halfway through the move from 1 to 3.
    Seconds(0.75);
    EXPECT_NEAR(a, 2.0f, 1e-3f);
    Seconds(0.5);
    EXPECT_NEAR(a, 0.5f, 1e-3f);  // second loop, first part again from 0
    EXPECT_EQ(marks, 1);
    // Reaches 3.25 seconds. The loop count is the total number of plays, so the callback has run
    // three times, not four.
    Seconds(2.0);
    EXPECT_EQ(a, 3.0f);
    EXPECT_EQ(marks, 3);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, EndlessYoyoSequenceSwingsBackToTheStart) {
    // Two parts that start together, the whole timeline eased and swung back and forth.
    float scale = 1.0f;
    float alpha = 0.0f;
    auto shrink = Tween::To([&] { return scale; }, [&](float v) { scale = v; }, 0.9f, 0.1f).SetEase(Ease::Linear);
    auto show = Tween::To([&] { return alpha; }, [&](float v) { alpha = v; }, 1.0f, 0.1f).SetEase(Ease::Linear);
    auto seq = Tween::NewSequence()
                   .Append(shrink)
                   .Join(show)
                   .SetLoops(-1, LoopType::Yoyo)
                   .SetEase(Ease::OutCubic)
                   .SetUpdate(true);
    // Stops game time. The sequence still moves because SetUpdate(true) puts it on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    Frames(6);
    EXPECT_NEAR(scale, 0.9f, 1e-4f);
    EXPECT_NEAR(alpha, 1.0f, 1e-4f);
    Frames(6);
    EXPECT_NEAR(scale, 1.0f, 1e-4f);
    EXPECT_NEAR(alpha, 0.0f, 1e-4f);
    // Halfway through the third swing, which runs forward again. The parts are linear, so the
    // sequence's own ease alone shapes the value: 1 - 0.5^3 = 0.875.
    Frames(3);
    EXPECT_NEAR(alpha, engine::ApplyEase(Ease::OutCubic, 0.5f), 1e-3f);
    Frames(600);
    EXPECT_TRUE(seq.IsPlaying());
    seq.Kill();
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, YoyoSequenceOfChainedMovesPlaysBackInReverse) {
    std::vector<float> seen;
    Tween::NewSequence()
        .Append(Part(a, 1.0f, 0.5f, "first"))
        .Append(Part(a, 2.0f, 0.5f, "second"))
        .SetLoops(2, LoopType::Yoyo)
        .OnUpdate([&] { seen.push_back(a); });
    // The way out takes one second, so this is halfway back: the second move is undone and the
    // first is about to be.
    Seconds(1.5);
    EXPECT_NEAR(a, 1.0f, 1e-3f);
    Seconds(0.25);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    Seconds(0.25);
    EXPECT_EQ(a, 0.0f);
    // The way back never jumps: each step is one frame's worth of movement.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_LE(std::abs(seen[i] - seen[i - 1]), 2.0f / 30.0f + 1e-4f);
}

TEST_F(SequenceTest, KillCompletingLandsEveryPartOnItsEnd) {
    int partEnds = 0;
    bool done = false;
    auto seq = Tween::NewSequence()
                   .Append(Part(a, 1.0f, 1.0f, "a").OnComplete([&] { ++partEnds; }))
                   .Append(Part(b, 2.0f, 1.0f, "b").OnComplete([&] { ++partEnds; }))
                   .OnComplete([&] { done = true; });
    Seconds(0.3);
    // At 0.3 seconds the second part has not begun, yet completing must still land it and fire its
    // callback along with the sequence's own.
    seq.Kill(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(partEnds, 2);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, OnlyFreshTweensBecomeParts) {
    auto running = Part(a, 1.0f, 1.0f, "running");
    // One frame is enough to start the tween, after which Append leaves it out.
    Frames(1);
    auto seq = Tween::NewSequence().Append(running).Append(Part(b, 1.0f, 0.5f, "fresh"));
    // With the running tween counted as well, this would be 1.5.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
    Seconds(1.0);
    EXPECT_EQ(a, 1.0f);  // kept running on its own
    EXPECT_EQ(b, 1.0f);
}

}  // namespace
