// What the frames of a rendered bot run cost as the player would feel them: the main scene at
// 720 x 1280, headless through the offscreen driver, the bot playing levels 1 to N. Every frame
// waits for the GPU; the figures count from the first uncover (the first level in and its cover
// gone), since the frames under the cover are the warm-up's. Prints the frame cost (median,
// 99th percentile, worst, each over the median), the main thread's CPU time, and the C++
// allocations (operator new) of each frame: the game's and the engine's, not the GL driver's.
// A frame in play should make none.
//
//   bot_run_bench [--levels N] [--content DIR] [--seed N] [--trace-frames FIRST LAST]
//
// --trace-frames prints the call stack of every allocation of frames FIRST to LAST (at most
// 20,000), each frame's after a line "--- frame N ---" (addresses; feed them to
// addr2line -Cfie <this program>).

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CountedAllocations.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppShell.h"
#include "engine/platform/FrameTimes.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Renderer.h"
#include "game/bot/RunObjects.h"
#include "game/content/SceneList.h"
#include "game/ui/SceneFaderContoller.h"


namespace {

double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// One frame of the run after the uncover.
struct Frame {
    long number = 0;  // counted from 1, as the trace counts them
    double ms = 0.0;
    long allocations = 0;
    int particles = 0;
    bool covered = false;  // under a cover (a level loading), not in play
};

// The figures of some of the frames.
void PrintFigures(const char* what, const std::vector<Frame>& frames) {
    engine::FrameTimes costs;
    long allocations = 0, framesWith = 0;
    for (const Frame& f : frames) {
        costs.Add(f.ms);
        allocations += f.allocations;
        framesWith += f.allocations > 0;
    }
    const double median = costs.Median();
    long overTwice = 0;
    for (const Frame& f : frames) overTwice += f.ms > 2.0 * median;
    std::printf("  %s, %zu frames: median %.2f ms, 99th percentile %.2f ms (%.2fx the median), worst %.2f ms (%.2fx); "
                "%ld frames over 2x the median; allocations %.2f per frame, in %ld frames\n",
                what, frames.size(), median, costs.Percentile(0.99), median > 0 ? costs.Percentile(0.99) / median : 0.0,
                costs.Worst(), median > 0 ? costs.Worst() / median : 0.0, overTwice,
                frames.empty() ? 0.0 : static_cast<double>(allocations) / static_cast<double>(frames.size()), framesWith);
}

}  // namespace

int main(int argc, char** argv) {
    long levels = 4;
    long seed = 1;
    long traceFirst = 0, traceLast = -1;
    std::filesystem::path content = std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--levels" && i + 1 < argc) levels = std::max(1L, std::atol(argv[++i]));
        else if (arg == "--content" && i + 1 < argc) content = argv[++i];
        else if (arg == "--seed" && i + 1 < argc) seed = std::atol(argv[++i]);
        else if (arg == "--trace-frames" && i + 2 < argc) {
            traceFirst = std::atol(argv[++i]);
            traceLast = std::atol(argv[++i]);
        } else {
            std::fprintf(stderr, "bot_run_bench: unknown argument '%s'\n", arg.c_str());
            return 2;
        }
    }

    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("roadwreck-bot-run-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir);
    engine::Prefs::Open(dataDir);

    engine::Runtime runtime;
    engine::Random::Seed(static_cast<std::uint64_t>(seed));
    engine::ShellOptions options;
    options.headless = true;
    options.printFrameTimes = true;  // the renderer waits for the GPU, as a summary run does
    engine::AppShell shell(options);
    if (!shell.Open(runtime)) {
        std::fprintf(stderr, "bot_run_bench: %s\n", shell.Error().c_str());
        return 1;
    }
    std::vector<engine::SceneEntry> scenes = BuildSceneList(content);
    RunObjects objects;
    objects.autoplay = true;
    objects.stopAfterWonLevels = static_cast<int>(levels);
    AddRunObjects(scenes, objects);
    runtime.SetBuildList(std::move(scenes));
    runtime.LoadScene(0);
    if (engine::Renderer* renderer = shell.GetRenderer()) renderer->Warm();

    std::vector<Frame> played;
    played.reserve(40000);
    engine::FrameTimes mainThread;
    bool uncovered = false;
    long number = 0;
    if (traceLast >= traceFirst) {
        counted::LoadUnwinder();
        counted::tracesLeft = 20000;
    }
    for (;;) {
        if (number + 1 >= traceFirst && number + 1 <= traceLast) {
            std::fprintf(stderr, "--- frame %ld ---\n", number + 1);
            counted::tracing = true;
        }
        const long before = counted::allocations.load();
        const double threadBefore = ThreadMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        const bool more = shell.RunFrame();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const double thread = ThreadMilliseconds() - threadBefore;
        const long made = counted::allocations.load() - before;
        counted::tracing = false;
        ++number;
        if (!more) break;
        const SceneFaderContoller* fader = engine::FindObjectOfType<SceneFaderContoller>();
        const bool covered = !fader || fader->IsInputBlocked() || runtime.LoadedSceneCount() != 2;
        if (!uncovered) {
            uncovered = !covered;
            if (uncovered) std::printf("the first uncover after frame %ld\n", number);
            continue;
        }
        const engine::Renderer* renderer = shell.GetRenderer();
        played.push_back({number, ms, made, renderer ? renderer->Stats().particles : 0, covered});
        mainThread.Add(thread);
    }

    std::printf("bot run over levels 1 to %ld, seed %ld, 720 x 1280: %zu frames after the first uncover\n", levels, seed,
                played.size());
    PrintFigures("every frame after the first uncover", played);
    std::vector<Frame> inPlay;
    for (const Frame& f : played)
        if (!f.covered) inPlay.push_back(f);
    PrintFigures("the frames in play (no cover)", inPlay);
    std::printf("  main thread CPU per frame: median %.2f ms, 90th percentile %.2f ms, worst %.2f ms\n", mainThread.Median(),
                mainThread.Percentile(0.9), mainThread.Worst());
    int mostParticles = 0;
    for (const Frame& f : played) mostParticles = std::max(mostParticles, f.particles);
    std::printf("  most particles drawn in a frame: %d\n", mostParticles);
    std::vector<Frame> byCost = played;
    std::sort(byCost.begin(), byCost.end(), [](const Frame& a, const Frame& b) { return a.ms > b.ms; });
    std::printf("  costliest frames:");
    for (std::size_t i = 0; i < std::min<std::size_t>(10, byCost.size()); ++i)
        std::printf(" %ld (%.1f ms, %ld allocations, %d particles%s)", byCost[i].number, byCost[i].ms, byCost[i].allocations,
                    byCost[i].particles, byCost[i].covered ? ", covered" : "");
    std::printf("\n");
    std::vector<Frame> byAllocations = played;
    std::sort(byAllocations.begin(), byAllocations.end(), [](const Frame& a, const Frame& b) { return a.allocations > b.allocations; });
    std::printf("  frames with the most allocations:");
    for (std::size_t i = 0; i < std::min<std::size_t>(10, byAllocations.size()) && byAllocations[i].allocations > 0; ++i)
        std::printf(" %ld (%ld)", byAllocations[i].number, byAllocations[i].allocations);
    std::printf("\n");

    shell.Close();
    runtime.Shutdown();
    engine::Prefs::Close();
    std::filesystem::remove_all(dataDir);
    return 0;
}
