// Cost of the frame loop: per component update, and per routine that waits (on a time
// that has not come yet) or resumes every frame, with 10,000 of each.

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

constexpr int Count = 10000;

// Update does next to nothing, so nearly all the time measured is the engine's cost of reaching
// each component.
struct Ticker : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// Gives the routines a component to run on without adding an Update of its own to the figures.
struct Idle : engine::Component {};

// At 1/60 s per frame the wait would take 6e10 frames, so each timed frame meets a routine that is
// still not due.
engine::Routine WaitLong() { co_await engine::WaitSeconds(1e9); }

// Never finishes, so the number of live routines stays at Count however many frames are timed.
engine::Routine EveryFrame() {
    for (;;) co_await engine::NextFrame();
}

void BM_ComponentUpdates(benchmark::State& state) {
    engine::Runtime rt;
    rt.GetTime().fixedDeltaTime = 1e9;  // no physics steps: only the update steps are measured
    for (int i = 0; i < Count; ++i) engine::GameObject::Create("t")->AddComponent<Ticker>();
    // One frame outside the timed loop keeps any first-frame work on the new components out of the
    // figure.
    rt.Frame(1.0 / 60);
    for (auto _ : state) rt.Frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * Count);
    // The flags compute iterations * Count / seconds and then invert it, so the value is seconds
    // per component: a 50 us frame gives 50e-6 / 10,000 = 5e-9.
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(Count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_WaitingRoutines(benchmark::State& state) {
    engine::Runtime rt;
    rt.GetTime().fixedDeltaTime = 1e9;
    auto* host = engine::GameObject::Create("host")->AddComponent<Idle>();
    for (int i = 0; i < Count; ++i) host->StartRoutine(WaitLong());
    rt.Frame(1.0 / 60);
    for (auto _ : state) rt.Frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * Count);
    state.counters["ns_per_routine"] =
        benchmark::Counter(static_cast<double>(Count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RoutinesResumedEveryFrame(benchmark::State& state) {
    engine::Runtime rt;
    rt.GetTime().fixedDeltaTime = 1e9;
    auto* host = engine::GameObject::Create("host")->AddComponent<Idle>();
    for (int i = 0; i < Count; ++i) host->StartRoutine(EveryFrame());
    rt.Frame(1.0 / 60);
    for (auto _ : state) rt.Frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * Count);
    state.counters["ns_per_routine"] =
        benchmark::Counter(static_cast<double>(Count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The baseline with no objects at all. Here fixedDeltaTime keeps its default, so fixed steps may
// be part of the time.
void BM_EmptyFrame(benchmark::State& state) {
    engine::Runtime rt;
    for (auto _ : state) rt.Frame(1.0 / 60);
}

}  // namespace

BENCHMARK(BM_EmptyFrame);
BENCHMARK(BM_ComponentUpdates)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaitingRoutines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoutinesResumedEveryFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
