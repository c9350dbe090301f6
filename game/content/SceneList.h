#pragma once
// The build list of a content folder: scene 0 is the main scene, scenes 1..N the level
// scenes, one per content/levels/NN.json in number order.

#include <filesystem>
#include <map>
#include <vector>

#include "engine/core/Scene.h"

class ContentFolder;

/// The level files of content/levels (NN.json, any count of digits), by level number, as
/// paths inside the content folder. No such folder, no level file, or two files of one number
/// is a ContentError.
std::map<long, std::filesystem::path> FindLevelFiles(const ContentFolder& content);

/// Reads every content file of `contentDir` at once, so a bad file stops the program before
/// the first frame, and returns the build list. Throws ContentError.
std::vector<engine::SceneEntry> BuildSceneList(const std::filesystem::path& contentDir);
