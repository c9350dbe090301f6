#pragma once
// Reads the "look" section of a level file:
//   {"sky": {"top": C, "horizon": C, "bottom": C}, "ambient": C, "shadowTint": C,
//    "fog": {"enabled": true, "mode": "linear" | "exponential" | "exponentialSquared",
//            "color": C, "start": 40, "end": 190, "density": 0.01},
//    "sun": {"color": C, "intensity": 0.95, "angles": [50, -35, 0]}}
// where C is a colour ([r, g, b], [r, g, b, a] in 0..1, or "#rrggbb"). Every member may be
// left out; it then keeps the value of `fallback`.

#include "game/content/ContentNode.h"
#include "game/content/LevelLook.h"

/// A "fog" block as read: on or off, its mode, colour, linear range and density.
struct FogReading {
    bool enabled = true;
    engine::FogMode mode = engine::FogMode::Linear;
    engine::Color color{};
    float start = 0.0f;
    float end = 0.0f;
    float density = 0.0f;
};

/// The "fog" block `fog` over `fallback`; an end at or before the start is a ContentError.
/// Shared by the level files' look and the look files.
FogReading ReadFog(const ContentNode& fog, const FogReading& fallback);

/// The look `section` describes over `fallback`. A bad value is a ContentError.
LevelLook ReadLevelLook(const ContentNode& section, const LevelLook& fallback = {});
