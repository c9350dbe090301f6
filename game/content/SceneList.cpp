#include "game/content/SceneList.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "game/content/ContentError.h"
#include "game/content/LevelDescription.h"
#include "game/content/LevelSceneBuilder.h"
#include "game/content/MainSceneBuilder.h"
#include "game/content/MainSceneSettings.h"

namespace fs = std::filesystem;

namespace {

// The level number of a file named NN.json (any count of digits), or -1 for other files.
long LevelNumberOf(const fs::path& file) {
    if (file.extension() != ".json") return -1;
    const std::string stem = file.stem().string();
    if (stem.empty() || stem.size() > 6) return -1;
    for (char c : stem)
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    return std::stol(stem);
}

// A content file must resolve (links followed) to a place inside the content folder.
void ExpectInside(const fs::path& root, const fs::path& file) {
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(file, ec);
    const fs::path base = fs::weakly_canonical(root, ec);
    const fs::path relative = resolved.lexically_relative(base);
    if (ec || relative.empty() || *relative.begin() == "..")
        throw ContentError(file.string(), "", "a file inside the content folder " + root.string());
}

std::map<long, fs::path> FindLevelFiles(const fs::path& contentDir) {
    const fs::path folder = contentDir / "levels";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) throw ContentError(folder.string(), "", "a folder of level files NN.json");
    // Sorted by name, so that a clash of two names for one number is reported the same way every time.
    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder, ec), fs::directory_iterator());
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    std::map<long, fs::path> files;
    for (const fs::directory_entry& entry : entries) {
        const long number = LevelNumberOf(entry.path());
        if (number < 0) continue;
        ExpectInside(contentDir, entry.path());
        if (!entry.is_regular_file(ec)) throw ContentError(entry.path().string(), "", "a regular file");
        if (auto [it, added] = files.emplace(number, entry.path()); !added)
            throw ContentError(entry.path().string(), "",
                               "one file per level number (" + it->second.filename().string() + " has the same)");
    }
    if (files.empty()) throw ContentError(folder.string(), "", "at least one level file NN.json");
    return files;
}

}  // namespace

std::vector<engine::SceneEntry> BuildSceneList(const fs::path& contentDir) {
    std::error_code ec;
    if (!fs::is_directory(contentDir, ec)) throw ContentError(contentDir.string(), "", "a content folder");

    std::vector<LevelDescription> levels;
    for (const auto& [number, file] : FindLevelFiles(contentDir)) levels.push_back(ReadLevelDescription(file));

    const fs::path tuning = contentDir / "tuning.json";
    ExpectInside(contentDir, tuning);
    const MainSceneSettings settings = ReadMainSceneSettings(tuning, static_cast<int>(levels.size()));

    std::vector<engine::SceneEntry> entries;
    entries.push_back({"Main", [settings](engine::Scene& scene) { BuildMainScene(scene, settings); }});
    for (const LevelDescription& level : levels)
        entries.push_back({level.name, [level](engine::Scene& scene) { BuildLevelScene(scene, level); }});
    return entries;
}
