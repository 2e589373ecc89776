// Concurrent float tweens (OutQuad, 1 s, 60 steps), 100 to 100,000 of them: our tween core
// beside Debian's tweeny doing the same work, plus the core moving objects. ns per
// tween-step is reported as "per_tween_step"; "allocs_per_step" must stay 0 in steady state.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include <tweeny/tweeny.h>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kSteps = 60;

void Report(benchmark::State& state, uint64_t allocations, uint64_t steps) {
    // The rate is tween-steps per second and kInvert turns it into seconds per tween-step. With
    // 1000 tweens an iteration holds 60,000 of them, so 3 ms an iteration reports 50 ns.
    state.counters["per_tween_step"] = benchmark::Counter(double(state.range(0)) * kSteps,
                                                          benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
    state.counters["allocs_per_step"] = double(allocations) / double(steps);
}

void CoreFloatTweens(benchmark::State& state) {
    engine::Engine e;
    const int kTweens = int(state.range(0));
    // Sized once and never resized, because the tweens' getters and setters keep raw pointers to
    // its elements.
    std::vector<float> values(size_t(kTweens), 0.0f);
    uint64_t allocations = 0, steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Values are put back to 0 because the previous batch left them near 1; otherwise later
        // batches would have no distance to cover.
        for (int i = 0; i < kTweens; ++i) {
            float* v = &values[size_t(i)];
            *v = 0;
            engine::Tweens::To(nullptr, [v] { return *v; }, [v](float x) { *v = x; }, 1, 1)
                .SetEase(engine::Ease::OutQuad);
        }
        // Read after the tweens are made and while timing is paused, so neither their creation
        // time nor their allocations are charged to the steps.
        uint64_t before = bench::AllocationCount();
        state.ResumeTiming();
        // Sixty steps span the one-second tween, so an iteration measures its whole course and not
        // just the start.
        for (int s = 0; s < kSteps; ++s) e.Step();
        state.PauseTiming();
        allocations += bench::AllocationCount() - before;
        steps += kSteps;
        // Makes the written values count as used, so the compiler cannot drop the work that
        // produced them.
        benchmark::DoNotOptimize(values.data());
        state.ResumeTiming();
    }
    Report(state, allocations, steps);
}
BENCHMARK(CoreFloatTweens)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void TweenyFloatTweens(benchmark::State& state) {
    const int kTweens = int(state.range(0));
    std::vector<float> values(size_t(kTweens), 0.0f);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(size_t(kTweens));
    uint64_t allocations = 0, steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Clearing keeps the reserved capacity, so refilling never reallocates the vector.
        tweens.clear();
        // The duration is 60 * 100 = 6000 units and each step below advances 100, so a tween ends
        // on the sixtieth step, as in the core's benchmark.
        for (int i = 0; i < kTweens; ++i)
            tweens.push_back(tweeny::from(0.0f).to(1.0f).during(kSteps * 100).via(tweeny::easing::quadraticOut));
        uint64_t before = bench::AllocationCount();
        state.ResumeTiming();
        // At step 30 a tween is halfway, where the quadratic ease-out gives 1 - 0.5 * 0.5 = 0.75.
        for (int s = 0; s < kSteps; ++s)
            for (int i = 0; i < kTweens; ++i) values[size_t(i)] = tweens[size_t(i)].step(100);
        state.PauseTiming();
        allocations += bench::AllocationCount() - before;
        steps += kSteps;
        benchmark::DoNotOptimize(values.data());
        state.ResumeTiming();
    }
    Report(state, allocations, steps);
}
BENCHMARK(TweenyFloatTweens)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The common game case: local moves on scene objects, through weak handles.
void CoreLocalMoves(benchmark::State& state) {
    engine::Engine e;
    const int kTweens = int(state.range(0));
    std::vector<engine::GameObject*> objects;
    // The objects are created once, outside the loop, and reused by every batch, so only the moves
    // are renewed.
    for (int i = 0; i < kTweens; ++i) objects.push_back(e.CreateObject("o"));
    uint64_t allocations = 0, steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (auto* o : objects) {
            // Back to the origin before each move; from the second iteration on, the object would
            // otherwise already stand at its target.
            o->transform.localPosition = {};
            engine::Tweens::LocalMove(*o, {100, 50, 0}, 1);
        }
        uint64_t before = bench::AllocationCount();
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s) e.Step();
        state.PauseTiming();
        allocations += bench::AllocationCount() - before;
        // Counts engine steps, not iterations, so five iterations divide the allocations by 300.
        steps += kSteps;
        state.ResumeTiming();
    }
    Report(state, allocations, steps);
}
BENCHMARK(CoreLocalMoves)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

