/*
 * Builds lists of offsets for shakes and punches and plays them back. ShakePath and PunchPath make
 * the turning points up front; Begin captures the starting value, and Apply passes the
 * interpolated offset for the current progress to the callback. The lists leave out the zero at
 * both ends, which OffsetAt supplies.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {

namespace {
constexpr float Pi = 3.14159265358979f;

int SwingCount(float duration, int vibrato) {
    // At least two swings, even for zero or negative input: 10 per second over 0.25 seconds is
    // 2.5, rounded to 3.
    return std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
}

// A random unit vector in the axes that `mask` marks (1) and zero in the others.
glm::vec3 RandomDirection(const glm::vec3& mask) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        const float x = Random::Range(-1.0f, 1.0f);
        const float y = Random::Range(-1.0f, 1.0f);
        const float z = Random::Range(-1.0f, 1.0f);
        const glm::vec3 v = glm::vec3(x, y, z) * mask;
        const float len = glm::length(v);
        // Dropping points outside the unit ball keeps directions even instead of favouring the
        // corners of the cube, and dropping very short ones keeps the division well behaved.
        if (len > 0.1f && len <= 1.0f) return v / len;
    }
    // Needs a mask with at least one axis set; ShakePath returns before calling this when there is
    // none.
    return glm::normalize(mask);
}
}  // namespace

ShakeTween::ShakeTween(std::vector<glm::vec3> offsets, Capture captureFn, Offset offsetFn)
    : path(std::move(offsets)), capture(std::move(captureFn)), offset(std::move(offsetFn)) {}

std::vector<glm::vec3> ShakeTween::ShakePath(float duration, const glm::vec3& strength, int vibrato, float randomness,
                                             bool fadeOut) {
    const int count = SwingCount(duration, vibrato);
    const glm::vec3 mask(strength.x != 0.0f, strength.y != 0.0f, strength.z != 0.0f);
    const int axes = static_cast<int>(mask.x + mask.y + mask.z);
    std::vector<glm::vec3> out(static_cast<std::size_t>(count), glm::vec3(0.0f));
    if (axes == 0) return out;

    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    glm::vec3 direction = RandomDirection(mask);
    for (int i = 0; i < count; ++i) {
        float reach = 1.0f;
        if (i > 0) {
            // Swing back the way we came, turned aside by up to `spread` degrees.
            direction = -direction;
            const float angle = Random::Range(-spread, spread) * Pi / 180.0f;
            if (axes == 1) {
                // A single axis cannot turn aside, so the angle shortens the swing: 90 degrees
                // gives a reach of 0.75, 180 gives 0.5.
                reach = 1.0f - 0.5f * std::abs(angle) / Pi;
            } else {
                glm::vec3 side = RandomDirection(mask);
                // Keeps only the part of `side` at right angles to the swing, so the cosine and
                // sine mix turns it by exactly `angle`. If almost nothing is left, the swing goes
                // straight back.
                side -= direction * glm::dot(side, direction);
                if (glm::length(side) > 1e-4f)
                    direction = glm::normalize(direction * std::cos(angle) + glm::normalize(side) * std::sin(angle));
            }
        }
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        out[static_cast<std::size_t>(i)] = direction * strength * (reach * fade);
    }
    return out;
}

std::vector<glm::vec3> ShakeTween::PunchPath(float duration, const glm::vec3& punch, int vibrato, float elasticity) {
    const int count = SwingCount(duration, vibrato);
    const float back = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<glm::vec3> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(count);
        // With 4 swings and elasticity 0.5 the factors on `punch` are 1, -0.375, 0.5 and -0.125.
        out.push_back(i % 2 == 0 ? punch * fade : -punch * (fade * back));
    }
    return out;
}

glm::vec3 ShakeTween::OffsetAt(float t) const {
    if (path.empty() || t <= 0.0f || t >= 1.0f) return glm::vec3(0.0f);
    // Segments run zero -> path[0] -> ... -> path[n-1] -> zero, each eased so swings turn smoothly.
    const int segments = static_cast<int>(path.size()) + 1;
    const float scaled = t * static_cast<float>(segments);
    // Three offsets make four segments: t = 0.375 scales to 1.5, which is index 1 and halfway from
    // path[0] to path[1]. The min keeps rounding near 1 from stepping past the last segment.
    const int index = std::min(segments - 1, static_cast<int>(scaled));
    const float s = scaled - static_cast<float>(index);
    const float smooth = 0.5f - 0.5f * std::cos(s * Pi);
    const glm::vec3 from = index == 0 ? glm::vec3(0.0f) : path[static_cast<std::size_t>(index - 1)];
    const glm::vec3 to = index == segments - 1 ? glm::vec3(0.0f) : path[static_cast<std::size_t>(index)];
    return from + (to - from) * smooth;
}

void ShakeTween::Begin() {
    if (capture) capture();
}

void ShakeTween::Apply(float t, int) {
    if (offset) offset(OffsetAt(t));
}

}  // namespace engine
