#pragma once
// Reads the looks of content/looks/*.json, the one shape of a look. A level file names its
// look by reference ("look": "looks/04-night.json"). One file:
//   {"name": "Day",
//    "sky": {"top": C, "horizon": C, "bottom": C},
//    "ambient": C, "shadowColor": C,
//    "sun": {"color": C, "intensity": 1, "angles": [50, -35, 0]},
//    "fog": {"enabled": true, "mode": "linear" | "exponential" | "exponentialSquared",
//            "color": C, "start": 0, "end": 200, "density": 0.01},
//    "water": {"color": C, "ripples": C},
//    "objects": {"color": C, "emission": C},
//    "lamps": {"glow": C}}
// where C is a colour ([r, g, b], [r, g, b, a] in 0..1, or "#rrggbb"). Only "name" is
// required; a look without "water" has no water beside the road, one without "objects"
// leaves the scenery as it is, one without "lamps" has no lamps along the road, one without
// "sky" or "ambient" keeps those.

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "game/content/ContentFolder.h"
#include "game/content/ContentNode.h"
#include "game/presentation/LevelVisualSettings.h"

/// One look file's content. A bad value is a ContentError.
LevelVisualSettings ReadLevelVisualSettings(const ContentNode& root);

/// Looks already read, by file inside the content folder: levels that share a look share it.
using LevelLookCache = std::map<std::filesystem::path, std::shared_ptr<const LevelVisualSettings>>;
/// The look file `relative` of `content`, read once per cache. A bad file is a ContentError naming it.
std::shared_ptr<const LevelVisualSettings> CachedLevelLook(const ContentFolder& content, const std::filesystem::path& relative,
                                                           LevelLookCache& cache);

/// The files of content/looks, in file name order (see ContentFolder::Files).
std::vector<std::filesystem::path> LevelLookFiles(const ContentFolder& content);
/// Every look of `content`, in file name order. A bad file is a ContentError naming it.
std::vector<LevelVisualSettings> ReadLevelLooks(const ContentFolder& content);
/// The fog modes the looks of `content` use (looks without fog add none), each once, in the
/// order of engine::FogMode. A bad file is a ContentError naming it.
std::vector<engine::FogMode> LevelLookFogModes(const ContentFolder& content);
