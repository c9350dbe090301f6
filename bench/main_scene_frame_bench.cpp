// Cost of one rendered frame of the game as the player sees it: the main scene with its
// screens over the first level, at the design size of 720 x 1280, headless through the
// offscreen driver. Runs until the level is loaded and uncovered, then times 300 frames
// (waiting for the GPU each frame) and prints the median and the worst.
//
//   main_scene_frame_bench [--frames N] [--content DIR] [--without-screens]
//
// --without-screens switches the screen canvases off after the load, to show their share.
// It also counts the C++ allocations (operator new) of each timed frame: the game's and the
// engine's own, not the GL driver's.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppShell.h"
#include "engine/platform/FrameTimes.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "game/content/SceneList.h"
#include "game/ui/SceneFaderContoller.h"

namespace {
std::atomic<long> allocationCount{0};
}  // namespace

void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

int main(int argc, char** argv) {
    long frames = 300;
    bool withoutScreens = false;
    // The project's content folder, found from this source file unless given.
    std::filesystem::path content = std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--without-screens") withoutScreens = true;
        else if (arg == "--frames" && i + 1 < argc) frames = std::atol(argv[++i]);
        else if (arg == "--content" && i + 1 < argc) content = argv[++i];
    }

    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "roadwreck-frame-bench";
    std::filesystem::remove_all(dataDir);
    engine::Prefs::Open(dataDir);

    engine::Runtime runtime;
    engine::ShellOptions options;
    options.headless = true;
    options.width = 720;
    options.height = 1280;
    options.printFrameTimes = true;  // the renderer waits for the GPU, so a frame's time is its whole cost
    engine::AppShell shell(options);
    if (!shell.Open(runtime)) {
        std::fprintf(stderr, "main_scene_frame_bench: %s\n", shell.Error().c_str());
        return 1;
    }
    runtime.SetBuildList(BuildSceneList(content));
    runtime.LoadScene(0);

    // Until the first level is in and its cover has gone.
    for (int i = 0; i < 600; ++i) {
        shell.RunFrame();
        SceneFaderContoller* fader = engine::FindObjectOfType<SceneFaderContoller>();
        if (runtime.LoadedSceneCount() == 2 && fader && !fader->IsInputBlocked()) break;
    }
    if (withoutScreens)
        for (engine::Canvas* canvas : engine::Canvas::RootCanvases()) canvas->GetGameObject().SetActive(false);
    engine::FrameTimes costs;
    engine::FrameTimes renderCosts;
    long allocations = 0, mostAllocations = 0;
    for (long i = 0; i < frames; ++i) {
        const long allocationsBefore = allocationCount.load();
        const auto start = std::chrono::steady_clock::now();
        shell.RunFrame();
        costs.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        renderCosts.Add(shell.GetRenderer()->Stats().milliseconds);
        const long made = allocationCount.load() - allocationsBefore;
        allocations += made;
        mostAllocations = std::max(mostAllocations, made);
    }
    std::printf("main scene over level 1 at 720 x 1280, %ld frames%s\n", frames, withoutScreens ? ", screens off" : "");
    std::printf("%s\n", costs.Summary("frame cost").c_str());
    std::printf("%s\n", renderCosts.Summary("render step").c_str());
    std::printf("allocations per frame: mean %.1f, most %ld\n", frames > 0 ? static_cast<double>(allocations) / frames : 0.0,
                mostAllocations);
    shell.Close();
    runtime.Shutdown();
    engine::Prefs::Close();
    std::filesystem::remove_all(dataDir);
    return 0;
}
