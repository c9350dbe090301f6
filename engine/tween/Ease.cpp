/*
 * Maps linear progress to eased progress through ApplyEase, which pins the ends and then picks a
 * formula. Most families define only the ease-in, and Out and InOut derive the other shapes from
 * it; bounce and elastic start from the ease-out instead. EaseName and EaseFromName convert
 * through one table indexed by the enum's value.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr float Pi = 3.14159265358979f;
constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;

// Four parabolas that meet at 1; the last three dip to 0.75, 0.9375 and 0.984375. At t = 2 / d the
// second gives 0.25 + 0.75 and the third 0.0625 + 0.9375, both 1, so changing one constant alone
// breaks a join.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    // A quarter-period shift starts the sine at -1, so t = 0 gives -1 + 1 = 0. At t = 1 the
    // formula yields about 1.0005, which ApplyEase pins to 1.
    constexpr float shift = ElasticPeriod / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * (2.0f * Pi) / ElasticPeriod) + 1.0f;
}

// Mirrors an ease-in into the matching ease-out and ease-in-out.
template <class F>
float Out(F in, float t) { return 1.0f - in(1.0f - t); }
// Each half runs the ease-in at double speed and half height, the second mirrored: InQuad gives
// 0.125 at 0.25 and 0.875 at 0.75.
template <class F>
float InOut(F in, float t) { return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f; }

float InSine(float t) { return 1.0f - std::cos(t * Pi * 0.5f); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
// The power is still about 0.001 at t = 0, so zero is returned explicitly.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float InElastic(float t) { return 1.0f - OutElastic(1.0f - t); }
// Negative until t passes about 0.63, which makes the pull back; at 0.5 it is about -0.088.
float InBack(float t) { return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot); }
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// The order must match Ease. One entry too few still compiles, but leaves a null pointer for
// EaseFromName to compare with.
const char* const Names[EaseCount] = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
};
}  // namespace

float ApplyEase(Ease ease, float t) {
    // Pinning the ends makes every ease land exactly, whatever its formula rounds to.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return InSine(t);
        // Equals Out(InSine, t), because cos((1 - t) * Pi / 2) is sin(t * Pi / 2).
        case Ease::OutSine: return std::sin(t * Pi * 0.5f);
        case Ease::InOutSine: return 0.5f * (1.0f - std::cos(Pi * t));
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return Out(InQuad, t);
        case Ease::InOutQuad: return InOut(InQuad, t);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return Out(InCubic, t);
        case Ease::InOutCubic: return InOut(InCubic, t);
        case Ease::InQuart: return InQuart(t);
        case Ease::OutQuart: return Out(InQuart, t);
        case Ease::InOutQuart: return InOut(InQuart, t);
        case Ease::InQuint: return InQuint(t);
        case Ease::OutQuint: return Out(InQuint, t);
        case Ease::InOutQuint: return InOut(InQuint, t);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return Out(InExpo, t);
        case Ease::InOutExpo: return InOut(InExpo, t);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return Out(InCirc, t);
        case Ease::InOutCirc: return InOut(InCirc, t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOut(InElastic, t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return Out(InBack, t);
        case Ease::InOutBack: return InOut(InBack, t);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(InBounce, t);
    }
    return t;
}

const char* EaseName(Ease ease) {
    const int i = static_cast<int>(ease);
    return (i >= 0 && i < EaseCount) ? Names[i] : "Unknown";
}

// The match is exact, case included; the "Unknown" that EaseName gives for a value out of range
// finds nothing.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (int i = 0; i < EaseCount; ++i)
        if (name == Names[i]) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace engine
