/*
 * Checks how a renderer name picks a draw interval and how a counter then splits a frame's draws
 * into parts. An interval of 0 means the frame is never split.
 */
#include "engine/render/SubmitPacing.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using engine::SubmitPacing;

TEST(SubmitPacingTest, OnlyTheBinningSoftwareRasteriserGetsTheFrameInParts) {
    EXPECT_GT(SubmitPacing::IntervalFor("llvmpipe (LLVM 15.0.6, 256 bits)"), 0);
    // Tilers and desktop GPUs get the frame whole, whatever else their names mention.
    for (const char* name : {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", "Mali-G78 (Panfrost)",
                             "NVIDIA GeForce GTX 1060/PCIe/SSE2", "softpipe", ""})
        EXPECT_EQ(SubmitPacing::IntervalFor(name), 0) << name;
}

TEST(SubmitPacingTest, EveryIntervalthDrawEndsAPart) {
    SubmitPacing pacing;
    pacing.SetInterval(3);
    std::string ends;
    // Seven draws at interval 3 mark the third and the sixth; the seventh leaves the count at 1.
    for (int i = 0; i < 7; ++i) ends += pacing.Drew() ? 'x' : '.';
    EXPECT_EQ(ends, "..x..x.");
    // A new interval starts counting afresh.
    pacing.SetInterval(2);
    // A count carried over from before would already reach 2 here and return true.
    EXPECT_FALSE(pacing.Drew());
    EXPECT_TRUE(pacing.Drew());
    for (int whole : {0, -5}) {
        // Negative intervals are stored as 0, not kept.
        pacing.SetInterval(whole);
        EXPECT_EQ(pacing.Interval(), 0);
        for (int i = 0; i < 100; ++i) ASSERT_FALSE(pacing.Drew());
    }
}

}  // namespace
