#pragma once
// Colours are plain vectors: r, g, b, a in 0..1, so they blend and tween like any vec4.

#include <glm/glm.hpp>

namespace engine {

/// An RGBA colour, each channel in 0..1.
using Color = glm::vec4;

/// The same colour with another alpha.
inline Color WithAlpha(const Color& color, float alpha) { return {color.r, color.g, color.b, alpha}; }

/// Builds an opaque colour from 0..255 channels (as colour pickers show them).
inline Color ColorFromBytes(int r, int g, int b, int a = 255) {
    return Color(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)) / 255.0f;
}

/// Named colours used across the engine and the game.
namespace Colors {
/// Opaque white.
inline constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
/// Opaque black.
inline constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};
/// Opaque red.
inline constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
/// Opaque green.
inline constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};
/// Opaque blue.
inline constexpr Color Blue{0.0f, 0.0f, 1.0f, 1.0f};
/// Opaque yellow.
inline constexpr Color Yellow{1.0f, 0.92f, 0.016f, 1.0f};
/// Opaque mid grey.
inline constexpr Color Gray{0.5f, 0.5f, 0.5f, 1.0f};
/// Black with zero alpha.
inline constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace Colors

}  // namespace engine
