// Cost of unloading a level: a scene of 16,000 objects (a thousand roots with fifteen
// children each, the shape of a level of props), loaded and then unloaded in one frame.
// Only the unload frame is timed; the figure is per object.

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

constexpr int Roots = 1000;
constexpr int ChildrenPerRoot = 15;
constexpr int Objects = Roots * (ChildrenPerRoot + 1);

struct Prop : engine::Component {};

void BuildLevel(engine::Scene&) {
    for (int r = 0; r < Roots; ++r) {
        auto* root = engine::GameObject::Create("prop");
        root->AddComponent<Prop>();
        for (int c = 0; c < ChildrenPerRoot; ++c)
            engine::GameObject::Create("part", &root->GetTransform())->AddComponent<Prop>();
    }
}

void BuildFlatLevel(engine::Scene&) {
    for (int i = 0; i < Objects; ++i) engine::GameObject::Create("prop")->AddComponent<Prop>();
}

void Unload(benchmark::State& state, void (*build)(engine::Scene&)) {
    engine::Log::SetQuiet(true);
    engine::Runtime rt;
    rt.GetTime().fixedDeltaTime = 1e9;
    rt.SetBuildList({{"main", nullptr}, {"level", build}});
    rt.LoadScene(0);
    for (auto _ : state) {
        state.PauseTiming();
        rt.LoadSceneAsync(1);
        rt.Frame(1.0 / 60);
        engine::Scene* level = rt.GetSceneByBuildIndex(1);
        rt.UnloadSceneAsync(level);
        state.ResumeTiming();
        rt.Frame(1.0 / 60);
    }
    state.counters["objects"] = Objects;
    state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(Objects),
                                                         benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
    engine::Log::SetQuiet(false);
}

void BM_UnloadSceneOf16000(benchmark::State& state) { Unload(state, BuildLevel); }
void BM_UnloadFlatSceneOf16000(benchmark::State& state) { Unload(state, BuildFlatLevel); }

}  // namespace

BENCHMARK(BM_UnloadSceneOf16000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_UnloadFlatSceneOf16000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
