/*
 * Checks the frame time statistics against small sample sets whose figures can be worked out by
 * hand, including an empty set and a slow first frame.
 */
#include <gtest/gtest.h>

#include "engine/platform/FrameTimes.h"

namespace {

TEST(FrameTimesTest, SummaryFiguresOfKnownSamples) {
    engine::FrameTimes t;
    EXPECT_EQ(t.Median(), 0.0);
    for (double ms : {4.0, 1.0, 3.0, 2.0, 40.0}) t.Add(ms);
    engine::FrameTimes slowStart;
    for (double ms : {90.0, 1.0, 2.0}) slowStart.Add(ms);
    // The 90 ms opening sample is left out, so the worst of the remaining 1 and 2 is 2.
    EXPECT_DOUBLE_EQ(slowStart.WorstAfterFirst(), 2.0);
    EXPECT_DOUBLE_EQ(t.Median(), 3.0);
    EXPECT_DOUBLE_EQ(t.Worst(), 40.0);
    EXPECT_DOUBLE_EQ(t.WorstAfterFirst(), 40.0);
    EXPECT_DOUBLE_EQ(t.Mean(), 10.0);
    // Sorted, the samples are 1, 2, 3, 4, 40; rank 0.875 * 4 = 3.5 falls between the last two.
    EXPECT_DOUBLE_EQ(t.Percentile(0.875), 22.0);  // halfway between 4 and 40
    const auto worst = t.WorstFrames(2);  // frame 4 (40 ms), then frame 0 (4 ms)
    ASSERT_EQ(worst.size(), 2u);
    EXPECT_EQ(worst[0].first, 4u);
    EXPECT_EQ(worst[1].first, 0u);
    // Asking for more frames than were recorded returns the five there are.
    EXPECT_EQ(t.WorstFrames(99).size(), 5u);
    EXPECT_NE(t.Summary("frame cost").find("median 3.00 ms"), std::string::npos);
}

}  // namespace
