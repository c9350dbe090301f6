#pragma once
// Which cover animation a scene puts under the scene fader; content files name it by the
// animation's class name ("FaderBlackScreenAnimation", ...).

#include <array>
#include <optional>
#include <string_view>

enum class SceneFaderAnimationKind { BlackScreen, Clouds, UpToDown, Wave, RandomSquares, WaveSquares };

/// Every kind, in the order above.
inline constexpr std::array<SceneFaderAnimationKind, 6> AllSceneFaderAnimationKinds = {
    SceneFaderAnimationKind::BlackScreen, SceneFaderAnimationKind::Clouds,        SceneFaderAnimationKind::UpToDown,
    SceneFaderAnimationKind::Wave,        SceneFaderAnimationKind::RandomSquares, SceneFaderAnimationKind::WaveSquares};

/// The class name of the animation of `kind`.
const char* SceneFaderAnimationName(SceneFaderAnimationKind kind);
/// The kind whose class name is `name`, or nothing.
std::optional<SceneFaderAnimationKind> SceneFaderAnimationFromName(std::string_view name);
