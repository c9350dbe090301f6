/*
 * Puts every easing function through general rules, then a table of known values, then real tweens
 * stepped frame by frame. The general test relaxes its range and rising checks for eases that
 * overshoot or bounce. The last test ties the curves to tweening: whichever ease is chosen, the
 * tween must finish on time and on the exact end value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TweenFixture.h"
#include "engine/tween/Tween.h"

using engine::Ease;
using engine::EaseCount;

namespace {

// Relies on the enum values running from 0 to EaseCount - 1 without gaps, so that the loops reach
// each ease.
Ease EaseAt(int i) { return static_cast<Ease>(i); }

bool Overshoots(Ease e) {
    return e == Ease::InElastic || e == Ease::OutElastic || e == Ease::InOutElastic || e == Ease::InBack ||
           e == Ease::OutBack || e == Ease::InOutBack;
}

// These stay between 0 and 1 but drop back between bounces, so they cannot be held to a steady
// rise.
bool Bounces(Ease e) { return e == Ease::InBounce || e == Ease::OutBounce || e == Ease::InOutBounce; }

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndStaysInShape) {
    for (int i = 0; i < EaseCount; ++i) {
        const Ease e = EaseAt(i);
        SCOPED_TRACE(engine::EaseName(e));
        EXPECT_EQ(engine::ApplyEase(e, 0.0f), 0.0f);
        EXPECT_EQ(engine::ApplyEase(e, 1.0f), 1.0f);
        EXPECT_EQ(engine::ApplyEase(e, -0.5f), 0.0f);
        EXPECT_EQ(engine::ApplyEase(e, 1.5f), 1.0f);
        // The round trip also fails if two eases share a name, as the lookup could return only one
        // of them.
        EXPECT_EQ(engine::EaseFromName(engine::EaseName(e)), e);
        float previous = 0.0f;
        for (int k = 1; k < 100; ++k) {
            const float v = engine::ApplyEase(e, k / 100.0f);
            ASSERT_TRUE(std::isfinite(v));
            // Eases that leave the range on purpose are only required to be finite.
            if (Overshoots(e)) continue;
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 1.0f);
            if (!Bounces(e)) {
                // The slack absorbs rounding where a curve is nearly flat.
                EXPECT_GE(v, previous - 1e-6f) << "at " << k / 100.0f;
            }
            previous = v;
        }
    }
    // The lookup minds case, and an unknown name gives an empty optional.
    EXPECT_FALSE(engine::EaseFromName("outquad").has_value());
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Most values follow from short formulas: InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375.
    // OutBounce first touches 1 at 1 / 2.75, and OutElastic crosses 1 at 0.075, where its sine is
    // zero.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},  {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InSine, 0.5f, 0.29289f},   {Ease::OutSine, 0.5f, 0.70711f},  {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},   {Ease::OutExpo, 0.5f, 0.96875f},  {Ease::InCirc, 0.5f, 0.13397f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f}, {Ease::InOutBounce, 0.5f, 0.5f}, {Ease::InBack, 0.5f, -0.08770f},
        {Ease::OutElastic, 0.075f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::ApplyEase(c.ease, c.t), c.expected, 1e-4f) << engine::EaseName(c.ease) << " at " << c.t;
    // Every in-out ease passes the middle at one half.
    for (int i = 0; i < EaseCount; ++i) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (std::string(engine::EaseName(EaseAt(i))).rfind("InOut", 0) == 0) {
            EXPECT_NEAR(engine::ApplyEase(EaseAt(i), 0.5f), 0.5f, 1e-5f) << engine::EaseName(EaseAt(i));
        }
    }
}

class EasedTweenTest : public tweentest::TweenTest {};

TEST_F(EasedTweenTest, EveryEaseLandsExactlyOnTheEndValue) {
    for (int i = 0; i < EaseCount; ++i) {
        SCOPED_TRACE(engine::EaseName(EaseAt(i)));
        // Neither 0.1 nor 0.7 is exact in a float, so start plus difference could miss the end by
        // a rounding step. The exact comparison below demands the end value itself.
        float value = 0.1f;
        bool done = false;
        auto handle = engine::Tween::To([&] { return value; }, [&](float v) { value = v; }, 0.7f, 0.5f)
                          .SetEase(EaseAt(i))
                          .OnComplete([&] { done = true; });
        EXPECT_EQ(value, 0.1f);
        // Half a second is 30 frames: the tween must still run after 29 and complete on the next.
        Frames(29);
        EXPECT_FALSE(done);
        Frames(1);
        EXPECT_TRUE(done);
        EXPECT_EQ(value, 0.7f);
        // The callbacks refer to locals of this loop pass, so the tween has to be over before the
        // pass ends.
        EXPECT_FALSE(handle.IsActive());
    }
}

}  // namespace
