#include "RunExtras.h"

#include <cstdio>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/FileWrite.h"
#include "engine/core/LogText.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/FrameTimes.h"
#include "game/bot/RunObjects.h"
#include "game/bot/RunRecord.h"

void AddRunExtras(std::vector<engine::SceneEntry>& scenes, const Options& options) {
    RunObjects objects;
    objects.autoplay = options.autoplay;
    objects.record = !options.summary.empty();
    objects.stopAfterWonLevels = options.levels > 0 ? static_cast<int>(options.levels) : 0;
    objects.stopAfterEndedLevels = options.levelsPlayed > 0 ? static_cast<int>(options.levelsPlayed) : 0;
    objects.bot.releaseAt = static_cast<float>(options.botRelease);
    objects.bot.tapsPerSecond = static_cast<float>(options.botTaps);
    if (options.botAim) objects.bot.aim = static_cast<float>(*options.botAim);
    objects.bot.upgrades = options.botUpgrades;
    objects.bot.moveOnAfterLoss = options.botMoveOn;
    AddRunObjects(scenes, objects);
}

namespace {

nlohmann::ordered_json FiguresOf(const engine::FrameTimes& times) {
    return {{"frames", times.Count()},
            {"medianMs", times.Median()},
            {"p99Ms", times.Percentile(0.99)},
            {"worstMs", times.Worst()},
            {"worstAfterFirstMs", times.WorstAfterFirst()},
            {"meanMs", times.Mean()}};
}

}  // namespace

bool WriteRunSummary(const std::filesystem::path& file, const engine::AppShell& shell, engine::Runtime& runtime) {
    nlohmann::ordered_json summary;
    RunRecord* record = RunRecord::Current();
    summary["levels"] = record ? record->LevelsJson() : nlohmann::ordered_json::array();
    summary["framesRun"] = shell.FramesRun();
    const engine::FrameTimes& costs = shell.Costs();
    summary["frameCost"] = FiguresOf(costs);
    summary["renderCost"] = FiguresOf(shell.RenderCosts());
    const engine::PhysicsWorld* physics = runtime.FindSubsystem<engine::PhysicsWorld>();
    const double physicsSeconds = physics ? physics->SecondsStepped() : 0.0;
    const double frameSeconds = costs.Mean() * static_cast<double>(costs.Count()) / 1000.0;
    summary["physicsSeconds"] = physicsSeconds;
    summary["physicsShare"] = frameSeconds > 0.0 ? physicsSeconds / frameSeconds : 0.0;

    std::string problem;
    if (!engine::WriteWholeFile(file, summary.dump(2) + "\n", problem)) {
        std::fprintf(stderr, "roadwreck: --summary: cannot write '%s': %s\n", engine::Printable(file.string()).c_str(),
                     engine::Printable(problem).c_str());
        return false;
    }
    return true;
}
