#include "game/content/SceneList.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <system_error>

#include "game/content/ContentError.h"
#include "game/content/ContentFolder.h"
#include "game/content/GameTuning.h"
#include "game/content/LevelDescription.h"
#include "game/content/LevelSceneBuilder.h"
#include "game/content/MainSceneBuilder.h"
#include "game/content/MainSceneSettings.h"
#include "game/content/ReplayTuningReader.h"
#include "game/content/SoundReader.h"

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

}  // namespace

std::map<long, fs::path> FindLevelFiles(const ContentFolder& content) {
    const fs::path folder = content.PathOf("levels");
    std::vector<fs::path> names;
    for (const fs::path& file : content.Files("levels", ".json", true)) names.push_back(file.filename());
    std::map<long, fs::path> files;
    for (const fs::path& name : names) {
        const long number = LevelNumberOf(name);
        if (number < 0) continue;
        const fs::path relative = fs::path("levels") / name;
        if (auto [found, added] = files.emplace(number, relative); !added)
            throw ContentError(content.PathOf(relative).string(), "",
                               "one file per level number (" + found->second.filename().string() + " has the same)");
    }
    if (files.empty()) throw ContentError(folder.string(), "", "at least one level file NN.json");
    return files;
}

std::vector<engine::SceneEntry> BuildSceneList(const fs::path& contentDir) {
    const ContentFolder content(contentDir);

    const std::map<long, fs::path> files = FindLevelFiles(content);
    const GameTuning tuning = ReadGameTuning(content, static_cast<int>(files.size()));

    // The looks folder is listed first, so a fault of the folder itself is named as such and
    // not as a level's missing look.
    content.Files("looks", ".json");
    // Car kinds and looks are read once, however many levels use them.
    LevelFileCache cache;
    std::vector<LevelDescription> levels;
    for (const auto& [number, file] : files) levels.push_back(ReadLevelDescription(content, file, tuning, cache));
    // Cars are read as the levels name them; what else their folder holds that no read could
    // use is said too, as in every other content folder.
    content.Files("cars", ".json");
    MainSceneSettings settings = tuning.mainScene;
    // The changer dresses scene n in entry n - 1: each level in the look its file names.
    for (const LevelDescription& level : levels)
        settings.levelLooks.push_back(level.look ? *level.look : LevelVisualSettings{});
    settings.sounds = ReadSounds(content);
    settings.replay = ReadCrashReplayTuning(content);

    std::vector<engine::SceneEntry> entries;
    entries.push_back({"Main", [settings](engine::Scene& scene) { BuildMainScene(scene, settings); }});
    for (const LevelDescription& level : levels)
        entries.push_back({level.name, [level](engine::Scene& scene) { BuildLevelScene(scene, level); }});
    return entries;
}
