/*
 * Keeps keyframes sorted by time with no two at the same time, and evaluates the cubic between the
 * two keys around a given time. SetKeys establishes that order for the constructors and factories,
 * AddKey preserves it, and Evaluate depends on it for its binary search and for a non-zero span.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> list) : AnimationCurve(std::vector<Keyframe>(list)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> list) { SetKeys(std::move(list)); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero in the slope, so the curve becomes the constant v1.
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v1, 0.0f, 0.0f}});
    const float slope = (v1 - v0) / (t1 - t0);
    // Giving both keys the chord's slope reduces the Hermite cubic to a straight line.
    return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v1, 0.0f, 0.0f}});
    return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}, Keyframe{t1, v1, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The first key after `time`; the segment runs from the key before it.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    // The early returns leave time strictly between the first and last key, so next is neither
    // begin nor end.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Cubic Hermite basis; tangents are slopes in value per time, so they scale by the span.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // For EaseInOut(0, 0, 1, 1) at 0.25 only the h01 term counts: -2 / 64 + 3 / 16 = 0.15625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys.begin(), keys.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    // lower_bound stops at the first key not earlier than the new one, so a duplicate time can
    // only sit here.
    if (at != keys.end() && at->time == key.time) return -1;
    const auto index = at - keys.begin();
    keys.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

void AnimationCurve::RemoveKey(std::size_t index) {
    if (index < keys.size()) keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(index));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> list) {
    // The sort must come first and be stable: unique drops only neighbours, and keeps whichever of
    // them was given first.
    std::stable_sort(list.begin(), list.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    const auto sameTime = [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; };
    list.erase(std::unique(list.begin(), list.end(), sameTime), list.end());
    keys = std::move(list);
}

}  // namespace engine
