#pragma once
// A runtime stepped at a fixed 60 frames per second, for tween tests.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace tweentest {

inline constexpr double FrameTime = 1.0 / 60.0;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Random::Seed(7);
    }
    void TearDown() override { engine::Log::SetQuiet(false); }

    /// Runs `count` frames.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) rt.Frame(FrameTime);
    }
    /// Runs as many frames as `seconds` of real time take.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    engine::Runtime rt;
};

}  // namespace tweentest
