// Cost of one rendered frame of the game as the player sees it: the main scene with its
// screens over the first level (or the first N), at the design size of 720 x 1280, headless through the
// offscreen driver. Runs until the level is loaded and uncovered, then times frames (waiting
// for the GPU each frame) and prints the median and the worst, the GPU time of each pass
// (timer queries) and the C++ allocations (operator new) of each frame: the game's and the
// engine's own, not the GL driver's. An idle frame should make none.
//
//   main_scene_frame_bench [--frames N] [--content DIR] [--without-screens] [--no-warm]
//                          [--quality as-built|high|low|all] [--submit-interval N]
//                          [--reference] [--trace-allocations] [--levels N] [--level N] [--no-shadows]
//
// --without-screens switches the screen canvases off after the load, to show their share.
// --no-warm skips Renderer::Warm(), to show what the first frames pay without it.
// --quality picks the render settings timed: the level as built, a quality preset, or all three.
// --submit-interval hands the driver the frame in parts of N draws (0: whole) instead of what
// the renderer picked for it.
// --reference draws, after every timed frame, a frame of the floor to measure against: two
// full-screen layers, each lit per pixel and fogged, with nothing else. Timed side by side with
// the game's frames, the ratio of the two is a figure the machine's load disturbs far less.
// --levels N times levels 1 to N one after another, each loaded as the game loads the next one.
// --level N times level N alone (loaded as the game loads the next one, after the first).
// --no-shadows caps the sun's shadows to none after the quality is set, to show their share.
// --trace-allocations prints the call stack of every allocation of three frames after each level's uncover
// (addresses; feed them to addr2line -Cfe <this program>).

#include <GL/glew.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "CountedAllocations.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppShell.h"
#include "engine/platform/FrameTimes.h"
#include "engine/render/Light.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawList.h"
#include "game/content/SceneList.h"
#include "game/core/GameC.h"
#include "game/core/SLS.h"
#include "game/services/PerfomanceOptimizator.h"
#include "game/ui/SceneFaderContoller.h"


namespace {

using engine::RenderPassKind;

// The floor a frame is measured against: the whole screen shaded twice (a far layer, then a near
// one over it) with a patterned normal, a sun, ambient light and linear fog.
class ReferenceLayers {
public:
    bool Build() {
        // What a lit surface of the game does per pixel (a normal to normalise, the sun, fog by
        // distance), over a checker pattern.
        const char* vertex = R"(#version 330 core
uniform float uDepth;
out vec2 vAt;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vAt = p * 8.0;
    vNormal = vec3(p * 0.5, 1.0);
    vWorld = vec3(p * 10.0, 20.0 + 10.0 * uDepth);
    gl_Position = vec4(p, uDepth, 1.0);
})";
        const char* fragment = R"(#version 330 core
uniform float uDepth;
in vec2 vAt;
in vec3 vNormal;
in vec3 vWorld;
out vec4 fragColor;
void main() {
    vec2 cell = floor(vAt);
    vec3 albedo = mod(cell.x + cell.y, 2.0) < 1.0 ? vec3(0.4, 0.6, 0.3) : vec3(0.5, 0.5, 0.55);
    vec3 n = normalize(vNormal);
    vec3 light = vec3(0.35) + vec3(1.0, 0.95, 0.9) * max(dot(n, vec3(0.3, 0.8, 0.5)), 0.0);
    float fog = clamp((60.0 - length(vWorld)) / 40.0, 0.0, 1.0);
    fragColor = vec4(mix(vec3(0.7, 0.8, 0.9), albedo * light, fog), 1.0);
})";
        program = glCreateProgram();
        for (auto [kind, source] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
            const GLuint shader = glCreateShader(kind);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
            glDeleteShader(shader);
        }
        glLinkProgram(program);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        depth = glGetUniformLocation(program, "uDepth");
        glGenVertexArrays(1, &vao);
        return linked != 0;
    }
    ~ReferenceLayers() {
        if (vao) glDeleteVertexArrays(1, &vao);
        if (program) glDeleteProgram(program);
    }

    // One frame of it, waited for; the milliseconds it took.
    double Frame(int width, int height) {
        const auto start = std::chrono::steady_clock::now();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glUseProgram(program);
        glBindVertexArray(vao);
        for (float layer : {0.5f, -0.5f}) {
            glUniform1f(depth, layer);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        glBindVertexArray(0);
        glUseProgram(0);
        glEnable(GL_CULL_FACE);  // as the renderer keeps it between its passes
        glFinish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

private:
    GLuint program = 0;
    GLuint vao = 0;
    GLint depth = -1;
};

// The figures of one timed run.
struct Run {
    std::string name;
    engine::FrameTimes frames;
    engine::FrameTimes renderSteps;
    std::vector<engine::FrameTimes> passes{static_cast<std::size_t>(RenderPassKind::Count)};
    engine::FrameTimes passSums;
    engine::FrameTimes cpu;  // CPU time of every thread of the process (the driver's too)
    engine::FrameTimes mainThread;  // CPU time of this thread: the game, and the driver's work before its threads
    engine::FrameTimes reference;  // the reference frame drawn after each timed one (--reference)
    engine::FrameTimes ratio;      // each frame's cost over the reference frame after it
    long allocations = 0;
    long mostAllocations = 0;
    std::size_t uiBatches = 0, uiTriangles = 0;  // what the screens draw, after the timed frames
    double uiBuildMs = 0.0;
    engine::RenderStats last;
};

double CpuMilliseconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Runs frames until a level is in and its cover has gone (once it has come, when `coverFirst`).
void RunToUncover(engine::AppShell& shell, engine::Runtime& runtime, bool coverFirst, engine::FrameTimes& loading,
                  engine::FrameTimes& loadingRender) {
    bool covered = !coverFirst;
    for (int i = 0; i < 900; ++i) {
        const auto start = std::chrono::steady_clock::now();
        shell.RunFrame();
        loading.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        loadingRender.Add(shell.GetRenderer()->Stats().milliseconds);
        SceneFaderContoller* fader = engine::FindObjectOfType<SceneFaderContoller>();
        if (fader && fader->IsInputBlocked()) covered = true;
        if (covered && runtime.LoadedSceneCount() == 2 && fader && !fader->IsInputBlocked()) break;
    }
}

// Frames as the game runs them (no pass timing), then a shorter run that times each pass: the
// pass timer waits for the GPU after every pass, which costs the frame a little.
void TimeFrames(engine::AppShell& shell, long count, ReferenceLayers* reference, Run& run) {
    engine::Renderer& renderer = *shell.GetRenderer();
    renderer.SetPassTiming(false);
    for (long i = 0; i < count; ++i) {
        const long allocationsBefore = counted::allocations.load();
        const double cpuBefore = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double threadBefore = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        const auto start = std::chrono::steady_clock::now();
        shell.RunFrame();
        const double cost = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const double cpu = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore;
        const double thread = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - threadBefore;
        const long made = counted::allocations.load() - allocationsBefore;
        // The figures are stored after the count, so that the bench's own lists stay out of it.
        run.frames.Add(cost);
        run.cpu.Add(cpu);
        run.mainThread.Add(thread);
        run.renderSteps.Add(renderer.Stats().milliseconds);
        run.allocations += made;
        run.mostAllocations = std::max(run.mostAllocations, made);
        if (reference) {
            const double floor = reference->Frame(engine::Screen::Width(), engine::Screen::Height());
            run.reference.Add(floor);
            run.ratio.Add(cost / floor);
        }
    }
    run.last = renderer.Stats();
    {
        engine::UiDrawList ui;
        engine::BuildUiDrawList(ui);  // the first build grows the lists
        const double before = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        engine::BuildUiDrawList(ui);
        run.uiBuildMs = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - before;
        run.uiBatches = ui.batches.size();
        run.uiTriangles = ui.indices.size() / 3;
    }
    renderer.SetPassTiming(true);
    for (long i = 0; i < std::max(count / 2, 1L); ++i) {
        shell.RunFrame();
        for (int p = 0; p < static_cast<int>(RenderPassKind::Count); ++p)
            run.passes[static_cast<std::size_t>(p)].Add(renderer.Stats().passes.milliseconds[p]);
        run.passSums.Add(renderer.Stats().passes.Total());
    }
    renderer.SetPassTiming(false);
}

void Print(const Run& run, long count) {
    const engine::RenderStats& s = run.last;
    std::printf("[%s] scene %d x %d, shadow map %d, %d draw calls, %d triangles, %d shadow casters, handed over in %d parts\n",
                run.name.c_str(), s.sceneWidth, s.sceneHeight, s.shadowMapSize, s.drawCalls, s.triangles, s.shadowCasters,
                s.submittedParts + 1);
    std::printf("  %s\n", run.frames.Summary("frame cost").c_str());
    std::printf("  %s\n", run.renderSteps.Summary("render step").c_str());
    // The quickest tenth shows the cost with the least of other programs' interference.
    std::printf("  CPU time per frame, all threads: median %.2f ms, quickest tenth %.2f ms; wall time quickest tenth %.2f ms\n",
                run.cpu.Median(), run.cpu.Percentile(0.1), run.frames.Percentile(0.1));
    std::printf("  CPU time per frame, main thread: median %.2f ms, quickest tenth %.2f ms\n", run.mainThread.Median(),
                run.mainThread.Percentile(0.1));
    if (run.reference.Count() > 0)
        std::printf("  reference frame (two lit, fogged full-screen layers) after each: median %.2f ms, quickest tenth %.2f ms; "
                    "frame over reference: median %.2f, quickest tenth %.2f\n",
                    run.reference.Median(), run.reference.Percentile(0.1), run.ratio.Median(), run.ratio.Percentile(0.1));
    std::printf("  GPU median per pass over %ld more frames (ms):", std::max(count / 2, 1L));
    for (int p = 0; p < static_cast<int>(RenderPassKind::Count); ++p)
        std::printf(" %s %.2f", engine::RenderPassName(static_cast<RenderPassKind>(p)),
                    run.passes[static_cast<std::size_t>(p)].Median());
    std::printf(" | sum %.2f\n", run.passSums.Median());
    std::printf("  the screens: %zu batches, %zu triangles, built in %.3f ms (layout and triangles, without drawing)\n",
                run.uiBatches, run.uiTriangles, run.uiBuildMs);
    std::printf("  allocations per frame: mean %.1f, most %ld\n",
                count > 0 ? static_cast<double>(run.allocations) / static_cast<double>(count) : 0.0, run.mostAllocations);
}

}  // namespace

int main(int argc, char** argv) {
    long frames = 200;
    long levels = 1;
    long firstLevel = 1;
    bool withoutScreens = false;
    bool warm = true;
    bool traceAllocations = false;
    bool noShadows = false;
    long submitInterval = -1;  // the renderer's own choice
    bool withReference = false;
    std::string quality = "all";
    // The project's content folder, found from this source file unless given.
    std::filesystem::path content = std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--without-screens") withoutScreens = true;
        else if (arg == "--no-warm") warm = false;
        else if (arg == "--trace-allocations") traceAllocations = true;
        else if (arg == "--reference") withReference = true;
        else if (arg == "--no-shadows") noShadows = true;
        else if (arg == "--frames" && i + 1 < argc) frames = std::atol(argv[++i]);
        else if (arg == "--levels" && i + 1 < argc) levels = std::max(1L, std::atol(argv[++i]));
        else if (arg == "--level" && i + 1 < argc) firstLevel = levels = std::max(1L, std::atol(argv[++i]));
        else if (arg == "--content" && i + 1 < argc) content = argv[++i];
        else if (arg == "--quality" && i + 1 < argc) quality = argv[++i];
        else if (arg == "--submit-interval" && i + 1 < argc) submitInterval = std::atol(argv[++i]);
        else {
            std::fprintf(stderr, "main_scene_frame_bench: unknown argument '%s'\n", arg.c_str());
            return 2;
        }
    }

    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    // A folder of this run alone: two benches at once must not share (or remove) one save.
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("roadwreck-frame-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir);
    engine::Prefs::Open(dataDir);
    // The fonts' glyphs come from a cache kept between runs of the bench, as the game keeps
    // them in its data folder: the warm-up then costs what a player's later starts cost.
    const std::filesystem::path glyphCache = std::filesystem::temp_directory_path() / "roadwreck-frame-bench-glyphs";
    std::error_code madeOrThere;
    std::filesystem::create_directories(glyphCache, madeOrThere);
    engine::Font::SetCacheFolder(glyphCache.string());

    engine::Runtime runtime;
    engine::ShellOptions options;
    options.headless = true;
    options.width = 720;
    options.height = 1280;
    engine::AppShell shell(options);
    if (!shell.Open(runtime)) {
        std::fprintf(stderr, "main_scene_frame_bench: %s\n", shell.Error().c_str());
        return 1;
    }
    engine::Renderer& renderer = *shell.GetRenderer();
    // The renderer waits for the GPU, so a frame's time is its whole cost.
    renderer.SetFinishEachFrame(true);
    if (submitInterval >= 0) renderer.SetSubmitInterval(static_cast<int>(submitInterval));
    runtime.SetBuildList(BuildSceneList(content));
    runtime.LoadScene(0);
    const auto opened = std::chrono::steady_clock::now();
    if (warm) renderer.Warm();
    const double warmCost = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opened).count();

    // Until the first level is in and its cover has gone.
    engine::FrameTimes loading;
    engine::FrameTimes loadingRender;  // their render steps: what of a loading frame is drawing
    RunToUncover(shell, runtime, false, loading, loadingRender);
    const double toUncover = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opened).count();
    // The game's adaptive quality would switch the preset being timed a moment after the load.
    if (PerfomanceOptimizator* optimizer = engine::FindObjectOfType<PerfomanceOptimizator>()) engine::Destroy(optimizer);
    if (withoutScreens)
        for (engine::Canvas* canvas : engine::Canvas::RootCanvases()) canvas->GetGameObject().SetActive(false);

    std::printf("main scene over levels %ld to %ld at 720 x 1280, %ld frames per run%s\n", firstLevel, levels, frames,
                withoutScreens ? ", screens off" : "");
    std::printf("warm-up %.1f ms; the uncover %.1f ms after the start; the frame handed to the driver in parts of %d draws (0: whole)\n",
                warmCost, toUncover, renderer.SubmitInterval());
    std::printf("%s\n", loading.Summary("frames to the uncover").c_str());
    std::printf("%s\n", loadingRender.Summary("their render steps").c_str());

    if (traceAllocations) counted::LoadUnwinder();

    ReferenceLayers reference;
    if (withReference && !reference.Build()) {
        std::fprintf(stderr, "main_scene_frame_bench: the reference program does not build\n");
        return 1;
    }
    if (withReference) reference.Frame(engine::Screen::Width(), engine::Screen::Height());  // its first frame translates it

    // The level as built first: the first frames after the uncover are the ones a player sees first.
    std::vector<std::string> qualities;
    if (quality == "all") qualities = {"as-built", "high", "low"};
    else qualities = {quality};
    for (long level = firstLevel; level <= levels; ++level) {
        if (level > 1) {
            // The next level as the game loads it: behind the cover, from the saved level number.
            if (SaveLoadData* data = SLS::Data()) data->Game.Level.SetValue(static_cast<int>(level));
            if (GameC* game = GameC::Instance()) game->LoadLevel();
            engine::FrameTimes cover, coverRender;
            RunToUncover(shell, runtime, true, cover, coverRender);
            if (PerfomanceOptimizator* optimizer = engine::FindObjectOfType<PerfomanceOptimizator>()) engine::Destroy(optimizer);
        }
        if (traceAllocations) {
            std::fprintf(stderr, "--- allocations of three frames after the uncover of level %ld ---\n", level);
            counted::tracing = true;
            for (int i = 0; i < 3; ++i) shell.RunFrame();
            counted::tracing = false;
        }
        for (const std::string& q : qualities) {
            if (q == "high") engine::ApplyRenderQuality(engine::RenderQuality::High());
            else if (q == "low") engine::ApplyRenderQuality(engine::RenderQuality::Low());
            else if (q != "as-built") {
                std::fprintf(stderr, "main_scene_frame_bench: unknown quality '%s'\n", q.c_str());
                return 2;
            }
            if (noShadows) engine::RenderPipeline::SetShadowLimit(engine::LightShadows::None);
            Run run;
            run.name = "level " + std::to_string(level) + " " + q + (noShadows ? " without shadows" : "");
            TimeFrames(shell, frames, withReference ? &reference : nullptr, run);
            Print(run, frames);
        }
    }
    shell.Close();
    runtime.Shutdown();
    engine::Prefs::Close();
    std::filesystem::remove_all(dataDir);
    return 0;
}
