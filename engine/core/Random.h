#pragma once
// The one seeded random source behind all game randomness, so a seed replays a game. It
// belongs to the run: every run starts from the same state until it is seeded.

#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(std::uint64_t seed);
    /// Uniform float in [0, 1].
    static float Value();
    /// Uniform float in [min, max] (either order).
    static float Range(float min, float max);
    /// Uniform int in [min, max) ; min when max <= min.
    static int Range(int min, int max);
    /// Raw 64 random bits.
    static std::uint64_t Next();
};

}  // namespace engine
