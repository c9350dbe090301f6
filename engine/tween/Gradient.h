#pragma once
// A colour ramp over 0..1 made of colour keys and alpha keys, which blend independently
// (a fade can be keyed without touching the hues). Outside the keys the ends hold.

#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A colour at a place on the ramp; its alpha is ignored (alpha keys own the alpha).
struct GradientColorKey {
    Color color{1.0f};
    float time = 0.0f;  // 0..1
};

/// An opacity at a place on the ramp.
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;  // 0..1
};

/// How a gradient reads between keys.
enum class GradientMode {
    Blend,  // linear blend of the two neighbouring keys
    Fixed,  // the value of the next key at or after the point, no blending
};

class Gradient {
public:
    /// Opaque white everywhere.
    Gradient() = default;
    /// A gradient of the given keys (each list is sorted by time).
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    /// A two-key gradient from `from` at 0 to `to` at 1, alpha included.
    static Gradient Between(const Color& from, const Color& to);

    /// Colour at `time` (clamped to 0..1); no colour keys read as white, no alpha keys as 1.
    Color Evaluate(float time) const;

    /// Replaces both key lists (each is sorted by time).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    /// Colour keys in time order.
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys; }
    /// Alpha keys in time order.
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys; }
    /// Blend or fixed reading between keys.
    GradientMode Mode() const { return mode; }
    /// Switches between blended and fixed reading.
    void SetMode(GradientMode value) { mode = value; }

private:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;
};

}  // namespace engine
