#pragma once
// Reads the looks levels wear in turn: every content/looks/*.json, in file name order
// (01-day.json, 02-dusk.json, ...). One file:
//   {"name": "Day",
//    "sky": {"top": C, "horizon": C, "bottom": C},
//    "ambient": C, "shadowColor": C,
//    "sun": {"color": C, "intensity": 1, "angles": [50, -35, 0]},
//    "fog": {"enabled": true, "mode": "linear" | "exponential" | "exponentialSquared",
//            "color": C, "start": 0, "end": 200, "density": 0.01},
//    "water": {"color": C, "ripples": C},
//    "objects": {"color": C, "emission": C}}
// where C is a colour ([r, g, b], [r, g, b, a] in 0..1, or "#rrggbb"). Only "name" is
// required; a look without "water" has no water beside the road, one without "objects"
// leaves the scenery as it is, one without "sky" or "ambient" keeps those.

#include <memory>
#include <vector>

#include "game/content/ContentFolder.h"
#include "game/content/ContentNode.h"
#include "game/presentation/LevelVisualSettings.h"

/// The looks of `content`, in order; none when it has no looks folder. A bad file is a
/// ContentError naming it.
std::vector<LevelVisualSettings> ReadLevelLooks(const ContentFolder& content);
/// One look file's content.
LevelVisualSettings ReadLevelVisualSettings(const ContentNode& root);
