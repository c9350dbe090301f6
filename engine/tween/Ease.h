#pragma once
// The usual easing functions over progress 0..1. Every one starts exactly at 0 and ends
// exactly at 1, so a finished tween lands on its end value; Elastic and Back overshoot in
// between.

#include <optional>
#include <string_view>

namespace engine {

/// Shape of a tween's progress over its duration.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

/// Number of values in Ease (for tables over all easings).
inline constexpr int EaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// Eased progress for linear progress `t`; 0 at or below 0 and 1 at or above 1.
float ApplyEase(Ease ease, float t);

/// Readable name of an easing ("OutQuad"), for logs and content files.
const char* EaseName(Ease ease);
/// The easing with this name (as EaseName writes it), or nothing.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
