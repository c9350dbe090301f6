// Cost of the tween step: one frame's update of many running tweens, and of making them.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

// Seconds per tween per frame, printed beside the frame cost.
benchmark::Counter PerTween(double count) {
    return benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Endless yoyo float tweens, so every one stays running for the whole measurement.
void BM_UpdateFloatTweens(benchmark::State& state) {
    engine::Runtime rt;
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        float* v = &values[i];
        engine::Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f + 0.001f * i)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine);
    }
    engine::TweenManager& manager = engine::TweenManager::Current();
    for (auto _ : state) {
        manager.AnimateTweens(Frame, Frame);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = static_cast<double>(manager.ActiveCount());
    state.counters["per_tween"] = PerTween(static_cast<double>(count));
}
BENCHMARK(BM_UpdateFloatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Local moves of 10,000 transforms: the value step plus the transform's own bookkeeping.
void BM_UpdateTransformMoves(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Runtime rt;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("box");
        engine::Tween::MoveLocal(go->GetTransform(), {0, 1, 0}, 2.0f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::TweenManager& manager = engine::TweenManager::Current();
    for (auto _ : state) manager.AnimateTweens(Frame, Frame);
    state.counters["tweens"] = static_cast<double>(manager.ActiveCount());
    state.counters["per_tween"] = PerTween(static_cast<double>(count));
}
BENCHMARK(BM_UpdateTransformMoves)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Making and finishing short tweens, as effects do in bursts (creation, one step, removal).
void BM_CreateAndFinishTweens(benchmark::State& state) {
    engine::Runtime rt;
    float value = 0.0f;
    engine::TweenManager& manager = engine::TweenManager::Current();
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            engine::Tween::To([&value] { return value; }, [&value](float x) { value = x; }, 1.0f, 0.0f);
        manager.AnimateTweens(Frame, Frame);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CreateAndFinishTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
