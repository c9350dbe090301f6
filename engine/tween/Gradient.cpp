/*
 * Samples a colour ramp from two separate key lists. SetKeys sorts both, which the binary search
 * in Sample needs; Evaluate clamps the time, reads colours and alphas through that same helper and
 * mode, and joins the results.
 */
#include "engine/tween/Gradient.h"

#include <algorithm>

namespace engine {

namespace {
// Reads one key list at `t`: the bracketing keys blended (or the later one in fixed mode).
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value none, Get get) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // If several inner keys share a time, a read exactly there gets the first, and a blended read
    // just past it starts from the last, which makes a hard step.
    const auto next = std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float v) { return k.time < v; });
    if (mode == GradientMode::Fixed || next->time == t) return get(*next);
    const Key& a = *(next - 1);
    // The key before next is strictly earlier than t, so the divisor is positive; keys at 0.2 and
    // 0.6 read at 0.3 give s = 0.25.
    const float s = (t - a.time) / (next->time - a.time);
    return get(a) * (1.0f - s) + get(*next) * s;
}

template <class Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}
}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    SetKeys(std::move(colors), std::move(alphas));
}

Gradient Gradient::Between(const Color& from, const Color& to) {
    return Gradient({{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

Color Gradient::Evaluate(float time) const {
    const float t = std::clamp(time, 0.0f, 1.0f);
    const glm::vec3 rgb = Sample(colorKeys, t, mode, glm::vec3(1.0f),
                                 [](const GradientColorKey& k) { return glm::vec3(k.color); });
    const float alpha = Sample(alphaKeys, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return Color(rgb, alpha);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    SortByTime(colors);
    SortByTime(alphas);
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
}

}  // namespace engine
