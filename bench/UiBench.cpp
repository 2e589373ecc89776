// A tap through the event system (queue, hit test over every graphic, selection, click)
// and a steady step of a UI scene with grids, each with its allocations counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace {

// A canvas holding grids of buttons, ten to a grid.
struct UiScene {
    engine::Engine e;
    engine::GameObject* last = nullptr;
    int clicks = 0;

    explicit UiScene(int buttons) {
        engine::SceneBuilder s(e);
        // Everything built below stays asleep until this goes out of scope at the end of the
        // constructor, then wakes in creation order.
        engine::Engine::Batch batch(e);
        auto* canvas = s.Canvas("Canvas");
        engine::GameObject* grid = nullptr;
        for (int i = 0; i < buttons; ++i) {
            // Index 0 opens a grid, so grid is set before its first use; 25 buttons would open
            // grids at 0, 10 and 20, the last holding five.
            if (i % 10 == 0) grid = s.Grid(canvas, "Grid", {0, 0}, {1000, 400}, {90, 90}, {10, 10}, 10);
            last = s.Button(grid, "Item", {0, 0}, {90, 90});
            // The listener keeps this pointer, so a UiScene must stay where it was built.
            last->GetComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
        }
    }
};

// A plain step of the same scene, for the tap to be read against.
double PlainStepNs(engine::Engine& e) {
    constexpr int kSteps = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) e.Step();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kSteps;
}

void BM_TapOnTopmostButton(benchmark::State& state) {
    const int buttons = int(state.range(0));
    UiScene scene(buttons);
    auto& ev = scene.e.events();
    // The pending Start calls run in the first of these steps, before the button's place is asked
    // for.
    scene.e.RunFrames(2);
    const engine::Vec2 at = ev.ScreenPositionOf(*scene.last);
    // Measured on the same scene before any tap, for the ratio below.
    const double plainStep = PlainStepNs(scene.e);
    const auto start = std::chrono::steady_clock::now();
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        ev.QueuePointerDown(at);
        ev.QueuePointerUp(at);
        scene.e.Step();
    }
    // 3000 allocations over 1000 taps read as 3.
    state.counters["allocs/tap"] = double(bench::AllocationCount() - before) / double(state.iterations());
    const double tap =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / double(state.iterations());
    state.counters["tap_over_step"] = tap / plainStep;
    // Iterations times buttons over the measured time is a rate, and kInvert turns it into time
    // per button: 1000 taps on 1000 buttons in 1 s give 1e-6 s.
    state.counters["ns/graphic"] = benchmark::Counter(double(state.iterations()) * buttons,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // One click per tap is expected; the equality catches missed and doubled clicks alike.
    if (scene.clicks != int(state.iterations())) state.SkipWithError("a tap missed its button");
}
BENCHMARK(BM_TapOnTopmostButton)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_SteadyUiStep(benchmark::State& state) {
    UiScene scene(int(state.range(0)));
    scene.e.RunFrames(2);
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) scene.e.Step();
    state.counters["allocs/step"] = double(bench::AllocationCount() - before) / double(state.iterations());
}
BENCHMARK(BM_SteadyUiStep)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

// Every grid of the scene destroyed in one step: each leaves the event system's list in
// constant time.
void BM_DestroyEveryGrid(benchmark::State& state) {
    const int buttons = int(state.range(0));
    double ns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        UiScene scene(buttons);
        scene.e.RunFrames(2);
        std::vector<engine::GameObject*> grids;
        // Copied out first, since destroying the grids edits the children list walked here.
        for (auto* c : scene.e.roots().front()->children()) grids.push_back(c);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        // Destroy only queues here; the step below runs the callbacks and takes the grids down in
        // one removal batch.
        for (auto* g : grids) scene.e.Destroy(g);
        scene.e.Step();
        ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        // Emptied while the clock is paused, as the scene's destructor runs at the end of the loop
        // body, after timing has resumed.
        scene.e.DestroyAll();
        state.ResumeTiming();
    }
    state.counters["ns_per_button"] = ns / (double(state.iterations()) * buttons);
}
BENCHMARK(BM_DestroyEveryGrid)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
