#pragma once
// The build list of a content folder: scene 0 is the main scene, scenes 1..N the level
// scenes, one per content/levels/NN.json in number order.

#include <filesystem>
#include <vector>

#include "engine/core/Scene.h"

/// Reads every content file of `contentDir` at once, so a bad file stops the program before
/// the first frame, and returns the build list. Throws ContentError.
std::vector<engine::SceneEntry> BuildSceneList(const std::filesystem::path& contentDir);
