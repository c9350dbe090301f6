#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"

namespace {

using Clock = std::chrono::system_clock;

// A pinned wall clock reads its start plus the runtime's own clock, so a recorded run and its
// replay read the same dates whenever they run; unpinned it follows the system.
TEST(WallClock, APinnedStartAdvancesWithTheRuntimesClock) {
    engine::Runtime runtime;
    const Clock::time_point start{std::chrono::seconds(1798000000)};
    engine::Application::PinWallClock(start);
    EXPECT_EQ(engine::Application::WallClock(), start);
    for (int i = 0; i < 3; ++i) runtime.Frame(0.25);
    EXPECT_EQ(engine::Application::WallClock(), start + std::chrono::milliseconds(750));
    engine::Application::PinWallClock(std::nullopt);
    EXPECT_LT(std::chrono::abs(engine::Application::WallClock() - Clock::now()), std::chrono::seconds(60));
}

}  // namespace
