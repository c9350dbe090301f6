/*
 * Checks that haptic pulses are tallied per kind as played or suppressed, and that both the
 * tallies and the on/off switch start afresh with a new runtime.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/platform/Haptics.h"

namespace {

using engine::HapticPulse;
using engine::Haptics;

TEST(HapticsTest, PulsesAreCountedByKindAndTheSwitchSilencesThem) {
    {
        engine::Runtime run;
        Haptics::Light();
        Haptics::Light();
        Haptics::Medium();
        Haptics::Selection();
        Haptics::SetEnabled(false);
        Haptics::Medium();
        // Play() obeys the same switch as the named calls, so this pulse lands in the suppressed
        // count and Selection stays at one played.
        Haptics::Play(HapticPulse::Selection);
        EXPECT_EQ(Haptics::PlayedCount(HapticPulse::Light), 2);
        EXPECT_EQ(Haptics::PlayedCount(HapticPulse::Medium), 1);
        EXPECT_EQ(Haptics::PlayedCount(HapticPulse::Selection), 1);
        EXPECT_EQ(Haptics::SuppressedCount(HapticPulse::Medium), 1);
        EXPECT_EQ(Haptics::SuppressedCount(HapticPulse::Selection), 1);
        EXPECT_EQ(Haptics::SuppressedCount(HapticPulse::Light), 0);
    }
    // The inner block has already destroyed the first runtime, which was left switched off.
    engine::Runtime next;
    EXPECT_TRUE(Haptics::Enabled()) << "a new run starts switched on";
    EXPECT_EQ(Haptics::PlayedCount(HapticPulse::Light), 0) << "and has felt nothing";
}

}  // namespace
