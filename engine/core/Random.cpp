/*
 * Every draw goes through Next, which advances the current run's four-word state, so a seed
 * replays only with the same order of calls.
 */
#include "engine/core/Random.h"

#include "engine/core/RunState.h"

namespace engine {

namespace {
// splitmix64-seeded xoshiro256**: small, fast and the same on every platform. Each run has its
// own source, starting from this state until the run seeds it.
struct Source {
    std::uint64_t s[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 0x2545F4914F6CDD1Dull};
};

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t(&s)[4] = RunLocal<Source>().s;
    std::uint64_t z = seed;
    // Invertible mixing of four different z values gives four different words, so the state is
    // never all zero, where Next would stick.
    for (auto& word : s) {
        z += 0x9E3779B97F4A7C15ull;
        std::uint64_t x = z;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        word = x ^ (x >> 31);
    }
}

std::uint64_t Random::Next() {
    std::uint64_t(&s)[4] = RunLocal<Source>().s;
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

// The top 24 bits fit a float exactly, and the largest, 16777215, divides to exactly 1.
float Random::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Taken in 64 bits because the difference can overflow an int; -2 and 3 give 5, so results run
    // from -2 to 2.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

}  // namespace engine
