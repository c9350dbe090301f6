#include "game/content/ContentCheck.h"

#include <algorithm>
#include <exception>
#include <map>
#include <system_error>

#include "engine/core/LogText.h"
#include "engine/core/Runtime.h"
#include "game/content/CarAssetReader.h"
#include "game/content/ContentError.h"
#include "game/content/ContentFolder.h"
#include "game/content/GameTuning.h"
#include "game/content/LevelDescription.h"
#include "game/content/LevelLookReader.h"
#include "game/content/LevelSceneBuilder.h"
#include "game/content/SceneList.h"

namespace fs = std::filesystem;

namespace {

// What a ContentError says past the file: the place and what was expected there.
std::string Problem(const ContentError& e) {
    const std::string expected = "expected " + engine::Printable(e.Expected(), 600);
    return e.FieldPath().empty() ? expected : engine::Printable(e.FieldPath(), 200) + ": " + expected;
}

// The JSON files of one subfolder, in name order.
std::vector<fs::path> FilesOf(const ContentFolder& content, const char* sub) {
    std::vector<fs::path> files;
    std::error_code ec;
    const fs::path folder = content.PathOf(sub);
    if (!fs::is_directory(folder, ec)) return files;
    for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(fs::path(sub) / it->path().filename());
    std::sort(files.begin(), files.end());
    return files;
}

// Runs `check` on `file`; a ContentError (of this file or one it names) is the verdict's problem.
template <class Check>
void Verdict(std::vector<ContentVerdict>& out, const ContentFolder& content, const fs::path& file, Check&& check) {
    ContentVerdict verdict{file.generic_string(), std::nullopt};
    try {
        check();
    } catch (const ContentError& e) {
        // A level that names a bad car file fails with that file's place.
        const fs::path named = fs::path(e.File()).lexically_relative(content.Dir());
        verdict.problem = (named.empty() || named == file ? "" : named.generic_string() + ": ") + Problem(e);
    } catch (const std::exception& e) {
        verdict.problem = "cannot be built: " + engine::Printable(e.what(), 600);
    }
    out.push_back(verdict);
}

}  // namespace

std::string ContentVerdict::Line() const { return problem ? file + ": " + *problem : "ok " + file; }

std::vector<ContentVerdict> CheckContent(const fs::path& contentDir) {
    std::vector<ContentVerdict> out;
    std::optional<ContentFolder> folder;
    try {
        folder.emplace(contentDir);
    } catch (const ContentError& e) {
        out.push_back({contentDir.generic_string(), Problem(e)});
        return out;
    }
    const ContentFolder& content = *folder;

    // The levels folder itself gets a line only when it is wrong.
    std::map<long, fs::path> levels;
    try {
        levels = FindLevelFiles(content);
    } catch (const ContentError& e) {
        out.push_back({"levels", Problem(e)});
    }

    GameTuning tuning;
    const int levelCount = static_cast<int>(std::max<std::size_t>(levels.size(), 1));
    Verdict(out, content, "tuning.json", [&] { tuning = ReadGameTuning(content, levelCount); });
    for (const fs::path& file : FilesOf(content, "cars"))
        Verdict(out, content, file, [&] { ReadCarAssetFile(content, file); });
    for (const fs::path& file : FilesOf(content, "looks"))
        Verdict(out, content, file, [&] { ContentNode::ReadFile(content, file, ReadLevelVisualSettings); });

    // Every level is built as the game builds it, in a runtime of its own that never plays a frame.
    engine::Runtime runtime;
    LevelFileCache cache;
    for (const auto& [number, file] : levels) {
        Verdict(out, content, file, [&] {
            const LevelDescription level = ReadLevelDescription(content, file, tuning, cache);
            runtime.SetBuildList({{"Empty", [](engine::Scene&) {}},
                                  {level.name, [level](engine::Scene& scene) { BuildLevelScene(scene, level); }}});
            runtime.LoadScene(1);
        });
    }
    runtime.Shutdown();
    return out;
}
