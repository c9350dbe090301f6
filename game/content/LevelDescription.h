#pragma once
// One level as content/levels/NN.json describes it: its name and its look. The road, the
// cars and the finish join it later.

#include <filesystem>
#include <string>

#include "game/content/ContentFolder.h"
#include "game/content/LevelLook.h"

struct LevelDescription {
    /// The level's name: the name of its scene and of its root object.
    std::string name;
    /// Sky, fog, light and shadow tint of the level.
    LevelLook look{};
};

/// Reads the level file `relative` of `content` ({"name": "Level 1", "look": {...}}, the look
/// optional). A bad file is a ContentError.
LevelDescription ReadLevelDescription(const ContentFolder& content, const std::filesystem::path& relative);
