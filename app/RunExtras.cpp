/*
 * Translates the command-line options into the objects a run adds to its scenes, and at the end
 * collects the run's figures into one JSON file. The two ends meet in RunRecord: asking for a
 * summary makes AddRunExtras request the record, and WriteRunSummary takes the levels from the
 * current one. The trace is read once and then matched by frame number against both the frame
 * costs and the render costs.
 */
#include "RunExtras.h"

#include <cstdio>
#include <fstream>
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
    // Zero or less becomes 0, so an option of -1 gives 0 while 3 stays 3. The stop after ended
    // levels follows the same rule.
    objects.stopAfterWonLevels = options.levels > 0 ? static_cast<int>(options.levels) : 0;
    objects.stopAfterEndedLevels = options.levelsPlayed > 0 ? static_cast<int>(options.levelsPlayed) : 0;
    objects.bot.releaseAt = static_cast<float>(options.botRelease);
    objects.bot.tapsPerSecond = static_cast<float>(options.botTaps);
    // Without a given aim, the default in RunObjects stays.
    if (options.botAim) objects.bot.aim = static_cast<float>(*options.botAim);
    objects.bot.upgrades = options.botUpgrades;
    objects.bot.moveOnAfterLoss = options.botMoveOn;
    AddRunObjects(scenes, objects);
}

namespace {

// One line of the trace: the frame it was written in, the event and its argument.
struct TracedEvent {
    long frame = 0;
    std::string event;
    nlohmann::json arg;
};

// The lines of the run's own trace file (none without one); lines that do not read are skipped.
std::vector<TracedEvent> ReadTrace(const std::filesystem::path& file) {
    std::vector<TracedEvent> events;
    if (file.empty()) return events;
    // A file that cannot be opened gives no lines, and so the same empty result as having no
    // trace.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        // The types are checked before get, which would throw on a wrong one. A missing "arg" is
        // allowed and becomes null.
        if (!j.is_object() || !j.contains("frame") || !j["frame"].is_number() || !j.contains("event") || !j["event"].is_string())
            continue;
        events.push_back({j["frame"].get<long>(), j["event"].get<std::string>(), j.value("arg", nlohmann::json())});
    }
    return events;
}

// The costliest frames by frame number (counted from 1, as the trace counts them), each with
// what the trace says of it: the level being played and the events of that frame and of the
// two before it (what an event starts can cost a frame or two later).
nlohmann::ordered_json WorstFramesOf(const engine::FrameTimes& times, const std::vector<TracedEvent>& trace) {
    constexpr long EventsBefore = 2;
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    for (const auto& [index, ms] : times.WorstFrames(10)) {
        // WorstFrames counts from 0, so index 89 is frame 90 in the trace.
        const long frame = static_cast<long>(index) + 1;
        nlohmann::ordered_json entry{{"frame", frame}, {"ms", ms}};
        // With no trace events, an entry has only its frame and cost; "level" and "events" are
        // left out rather than written empty.
        if (!trace.empty()) {
            int level = 0;
            nlohmann::ordered_json events = nlohmann::ordered_json::array();
            for (const TracedEvent& e : trace) {
                // Stopping here relies on the trace being in frame order. For frame 90 the scan
                // takes the level from the last load event up to 90 and lists the events of frames
                // 88, 89 and 90. The level stays 0 if no load event with a whole number came by
                // then.
                if (e.frame > frame) break;
                if (e.event == "OnLevelStartLoading" && e.arg.is_number_integer()) level = e.arg.get<int>();
                if (e.frame >= frame - EventsBefore) events.push_back(e.event);
            }
            entry["level"] = level;
            entry["events"] = std::move(events);
        }
        frames.push_back(std::move(entry));
    }
    return frames;
}

nlohmann::ordered_json FiguresOf(const engine::FrameTimes& times, const std::vector<TracedEvent>& trace) {
    // The ratio shows how far slow frames stand out: a median of 16 ms and a 99th percentile of 24
    // ms give 1.5. A median of 0 gives 0 instead of a division by zero.
    return {{"frames", times.Count()},
            {"medianMs", times.Median()},
            {"p99Ms", times.Percentile(0.99)},
            {"worstMs", times.Worst()},
            {"worstAfterFirstMs", times.WorstAfterFirst()},
            {"meanMs", times.Mean()},
            {"p99OverMedian", times.Median() > 0.0 ? times.Percentile(0.99) / times.Median() : 0.0},
            {"worstFrames", WorstFramesOf(times, trace)}};
}

}  // namespace

bool WriteRunSummary(const std::filesystem::path& file, const std::filesystem::path& trace, const engine::AppShell& shell,
                     engine::Runtime& runtime, const StartupFigures& startup) {
    const std::vector<TracedEvent> traced = ReadTrace(trace);
    nlohmann::ordered_json summary;
    RunRecord* record = RunRecord::Current();
    // Without a record the key is still written, as an empty array.
    summary["levels"] = record ? record->LevelsJson() : nlohmann::ordered_json::array();
    summary["framesRun"] = shell.FramesRun();
    const engine::FrameTimes& costs = shell.Costs();
    summary["frameCost"] = FiguresOf(costs, traced);
    summary["renderCost"] = FiguresOf(shell.RenderCosts(), traced);
    const engine::PhysicsWorld* physics = runtime.FindSubsystem<engine::PhysicsWorld>();
    const double physicsSeconds = physics ? physics->SecondsStepped() : 0.0;
    // The mean is in milliseconds, so mean times count over 1000 is the total in seconds: 600
    // frames of 10 ms make 6 s, and 1.5 s of physics is then a share of 0.25. With no frame time
    // the share is 0.
    const double frameSeconds = costs.Mean() * static_cast<double>(costs.Count()) / 1000.0;
    summary["physicsSeconds"] = physicsSeconds;
    summary["physicsShare"] = frameSeconds > 0.0 ? physicsSeconds / frameSeconds : 0.0;
    // Wall-clock milliseconds from the process start; null for what the run never reached.
    const auto figure = [](const std::optional<double>& ms) { return ms ? nlohmann::ordered_json(*ms) : nlohmann::ordered_json(); };
    summary["startup"] = {{"firstFrameMs", figure(startup.FirstFrameMs())},
                          {"firstInputMs", figure(startup.FirstInputMs())},
                          {"firstInputFrame", startup.FirstInputFrame() ? nlohmann::ordered_json(*startup.FirstInputFrame())
                                                                        : nlohmann::ordered_json()},
                          {"firstLevelLoadMs", figure(startup.FirstLevelLoadMs())}};

    std::string problem;
    // The failure is printed here, so the caller only has to act on the false result.
    if (!engine::WriteWholeFile(file, summary.dump(2) + "\n", problem)) {
        std::fprintf(stderr, "roadwreck: --summary: cannot write '%s': %s\n", engine::Printable(file.string()).c_str(),
                     engine::Printable(problem).c_str());
        return false;
    }
    return true;
}
