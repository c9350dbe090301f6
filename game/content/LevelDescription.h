#pragma once
// One level as content/levels/NN.json describes it. For now a level is its name; the road,
// the cars and the finish join it later.

#include <filesystem>
#include <string>

struct LevelDescription {
    /// The level's name: the name of its scene and of its root object.
    std::string name;
};

/// Reads one level file ({"name": "Level 1"}). A bad file is a ContentError.
LevelDescription ReadLevelDescription(const std::filesystem::path& levelFile);
