/*
 * Pins down keyframed curves and colour gradients with values that can be worked out by hand.
 * Curves join time-sorted keys with cubic Hermite segments and hold the end values outside them.
 * Gradients keep colour and alpha keys in separate tracks, sample both at the same time and
 * combine the results. Some keys are passed out of order to show that they get sorted.
 */
#include <gtest/gtest.h>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Gradient.h"

using engine::AnimationCurve;
using engine::Color;
using engine::Gradient;
using engine::Keyframe;

namespace {

TEST(AnimationCurveTest, KeysTangentsAndClamping) {
    // Both tangents 2 over a span of 2 make a straight line: tangents scale with the span.
    const AnimationCurve line({Keyframe{0, 0, 2, 2}, Keyframe{2, 4, 2, 2}});
    EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);

    // A hump: leaving at slope 1 and arriving at slope -1 over a unit span peaks at 0.25.
    const AnimationCurve hump({Keyframe{0, 0, 0, 1}, Keyframe{1, 0, -1, 0}});
    // Both key values are 0, so the tangents alone count: their weights at one half are 1/8 and
    // -1/8, giving 1/8 * 1 + (-1/8) * (-1) = 0.25.
    EXPECT_FLOAT_EQ(hump.Evaluate(0.5f), 0.25f);

    // The last key's tangents of 5 must not carry the curve on past time 2, where -1 is held.
    const AnimationCurve curve({Keyframe{1, 3, 0, 0}, Keyframe{0, 1, 0, 0}, Keyframe{2, -1, 5, 5}});
    ASSERT_EQ(curve.KeyCount(), 3u);
    EXPECT_EQ(curve.Key(0).time, 0.0f);  // sorted on construction
    EXPECT_EQ(curve.Evaluate(0.0f), 1.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 3.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), -1.0f);
    EXPECT_EQ(curve.Evaluate(-5.0f), 1.0f);
    EXPECT_EQ(curve.Evaluate(9.0f), -1.0f);
}

TEST(AnimationCurveTest, LinearAndEaseInOutConstructors) {
    // Arguments are start time, start value, end time, end value. The slope is 10 / 2 = 5, so time
    // 1.5 gives 10 + 0.5 * 5 = 12.5.
    const AnimationCurve linear = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 12.5f);
    EXPECT_FLOAT_EQ(linear.Evaluate(2.5f), 17.5f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_EQ(ease.Key(0).outTangent, 0.0f);
    EXPECT_EQ(ease.Key(1).inTangent, 0.0f);
    // 3t^2 - 2t^3 at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // smoothstep
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.75f), 0.84375f);
}

TEST(AnimationCurveTest, FewKeysAndEditing) {
    AnimationCurve curve;
    EXPECT_EQ(curve.Evaluate(0.3f), 0.0f);
    EXPECT_EQ(curve.AddKey(0.5f, 7.0f), 0);
    EXPECT_EQ(curve.Evaluate(-1.0f), 7.0f);
    EXPECT_EQ(curve.Evaluate(4.0f), 7.0f);
    EXPECT_EQ(curve.AddKey(1.0f, 9.0f), 1);
    // The result is the place in time order, so a key put in front shifts the indices of those
    // after it.
    EXPECT_EQ(curve.AddKey(0.0f, 1.0f), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 2.0f), -1);  // a key already sits there
    EXPECT_EQ(curve.KeyCount(), 3u);
    curve.RemoveKey(0);
    // An index out of range is ignored; only the key at time 0 has gone.
    curve.RemoveKey(5);
    EXPECT_EQ(curve.KeyCount(), 2u);
    // The first key is now the one at 0.5. Its value is still 7, so the refused AddKey did not
    // overwrite it with 2.
    EXPECT_EQ(curve.Evaluate(0.0f), 7.0f);
}

void ExpectColor(const Color& actual, const Color& expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "channel " << i;
}

TEST(GradientTest, ColourAndAlphaBlendSeparately) {
    const Gradient g({{engine::Colors::Blue, 1.0f}, {engine::Colors::Red, 0.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    ExpectColor(g.Evaluate(0.0f), {1, 0, 0, 1});
    // Each track uses its own span: colour is a quarter of the way from red to blue, while alpha,
    // which reaches 0 at 0.5, is already halfway.
    ExpectColor(g.Evaluate(0.25f), {0.75f, 0, 0.25f, 0.5f});
    ExpectColor(g.Evaluate(0.75f), {0.25f, 0, 0.75f, 0.0f});
    ExpectColor(g.Evaluate(1.0f), {0, 0, 1, 0});
    ExpectColor(g.Evaluate(-3.0f), {1, 0, 0, 1});
    ExpectColor(g.Evaluate(3.0f), {0, 0, 1, 0});
}

TEST(GradientTest, InnerKeysFixedModeAndDefaults) {
    // No alpha keys are given, and alpha then stays 1 throughout.
    Gradient g({{{0, 0, 0, 1}, 0.2f}, {{1, 1, 1, 1}, 0.4f}, {{0, 1, 0, 1}, 0.8f}}, {});
    ExpectColor(g.Evaluate(0.1f), {0, 0, 0, 1});
    ExpectColor(g.Evaluate(0.3f), {0.5f, 0.5f, 0.5f, 1});
    ExpectColor(g.Evaluate(0.6f), {0.5f, 1, 0.5f, 1});
    g.SetMode(engine::GradientMode::Fixed);
    // Fixed mode takes the first key at or after the time: 0.3 and 0.4 both use the key at 0.4,
    // and 0.41 moves on to the one at 0.8.
    ExpectColor(g.Evaluate(0.3f), {1, 1, 1, 1});
    ExpectColor(g.Evaluate(0.4f), {1, 1, 1, 1});
    ExpectColor(g.Evaluate(0.41f), {0, 1, 0, 1});

    ExpectColor(Gradient().Evaluate(0.5f), engine::Colors::White);
    ExpectColor(Gradient::Between({1, 0, 0, 0}, {0, 1, 0, 1}).Evaluate(0.5f), {0.5f, 0.5f, 0, 0.5f});
}

}  // namespace
