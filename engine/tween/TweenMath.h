#pragma once
// How each tweenable type blends, builds on itself for incremental loops and adds a
// relative change. Exact at both ends: progress 0 gives the start, 1 gives the end.

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// Blend rules of a tweenable value type (float, int, glm vectors).
template <class T>
struct TweenMath {
    /// The value at progress `t` between `a` and `b`.
    static T Lerp(const T& a, const T& b, float t) { return a * (1.0f - t) + b * t; }
    /// `value` moved on by `loops` times the change from `a` to `b`.
    static T Repeat(const T& value, const T& a, const T& b, int loops) {
        return value + (b - a) * static_cast<float>(loops);
    }
    /// `base` changed by `change` (relative tweens).
    static T Add(const T& base, const T& change) { return base + change; }
};

/// Whole numbers round to the nearest step.
template <>
struct TweenMath<int> {
    /// The value at progress `t`, rounded.
    static int Lerp(int a, int b, float t) {
        return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
    }
    /// `value` moved on by `loops` times the change.
    static int Repeat(int value, int a, int b, int loops) { return value + (b - a) * loops; }
    /// `base` changed by `change`.
    static int Add(int base, int change) { return base + change; }
};

/// Rotations turn along the shorter arc.
template <>
struct TweenMath<glm::quat> {
    /// The rotation at progress `t` (extrapolates for overshooting eases).
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
        if (t == 0.0f) return a;
        if (t == 1.0f) return b;
        return glm::normalize(glm::slerp(a, b, t));
    }
    /// `value` turned on by `loops` times the turn from `a` to `b`.
    static glm::quat Repeat(const glm::quat& value, const glm::quat& a, const glm::quat& b, int loops) {
        const glm::quat step = b * glm::inverse(a);
        glm::quat turn(1.0f, 0.0f, 0.0f, 0.0f);
        for (int i = 0; i < loops; ++i) turn = step * turn;
        return glm::normalize(turn * value);
    }
    /// `base` followed by the local turn `change`.
    static glm::quat Add(const glm::quat& base, const glm::quat& change) { return base * change; }
};

}  // namespace engine
