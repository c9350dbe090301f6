/*
 * Runs the frame counter on a text label with frames of fixed length. One test recomputes the
 * expected figure from the engine's smoothed frame time after each frame; the other sets a long
 * renewal interval and checks that the text holds until it has passed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ui/FPSCounter.h"

namespace {

using FPSCounterTest = uigametest::UiGameTest;

TEST_F(FPSCounterTest, ShowsTheWholeFramesPerSecondOfTheSmoothedFrameTime) {
    engine::Text* text = Label("FPSCounter");
    auto* counter = text->GetGameObject().AddComponent<FPSCounter>();
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1, 1.0 / 40);
        // The cast drops the fraction, so 39.9 reads as 39.
        const int expected = static_cast<int>(1.0f / engine::Time::SmoothDeltaTime());
        EXPECT_EQ(counter->AverageFramerate(), static_cast<float>(expected));
        EXPECT_EQ(text->GetText(), std::to_string(expected) + " FPS");
    }
}

TEST_F(FPSCounterTest, HoldsTheFigureBetweenRenewals) {
    engine::Text* text = Label("FPSCounter");
    auto* counter = text->GetGameObject().AddComponent<FPSCounter>();
    counter->refresh = 1.0f;
    Frames(1, 1.0 / 30);
    EXPECT_EQ(text->GetText(), "0 FPS");  // the timer was just set: nothing measured yet
    Frames(10, 1.0 / 30);
    EXPECT_EQ(text->GetText(), "0 FPS");
    // Brings the total from 11 frames, about 0.37 seconds, to 51, about 1.7, past the one-second
    // interval.
    Frames(40, 1.0 / 30);
    EXPECT_EQ(text->GetText(), "30 FPS");
}

}  // namespace
