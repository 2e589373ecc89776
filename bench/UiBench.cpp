// A tap through the event system (queue, hit test over every graphic, selection, click)
// and a steady step of a UI scene with grids, each with its allocations counted.
#include <benchmark/benchmark.h>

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
        engine::Engine::Batch batch(e);
        auto* canvas = s.Canvas("Canvas");
        engine::GameObject* grid = nullptr;
        for (int i = 0; i < buttons; ++i) {
            if (i % 10 == 0) grid = s.Grid(canvas, "Grid", {0, 0}, {1000, 400}, {90, 90}, {10, 10}, 10);
            last = s.Button(grid, "Item", {0, 0}, {90, 90});
            last->GetComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
        }
    }
};

void BM_TapOnTopmostButton(benchmark::State& state) {
    const int buttons = int(state.range(0));
    UiScene scene(buttons);
    auto& ev = scene.e.events();
    scene.e.RunFrames(2);
    const engine::Vec2 at = ev.ScreenPositionOf(*scene.last);
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        ev.QueuePointerDown(at);
        ev.QueuePointerUp(at);
        scene.e.Step();
    }
    state.counters["allocs/tap"] = double(bench::AllocationCount() - before) / double(state.iterations());
    state.counters["ns/graphic"] = benchmark::Counter(double(state.iterations()) * buttons,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (scene.clicks != int(state.iterations())) state.SkipWithError("a tap missed its button");
}
BENCHMARK(BM_TapOnTopmostButton)->Arg(100)->Arg(1000);

void BM_SteadyUiStep(benchmark::State& state) {
    UiScene scene(int(state.range(0)));
    scene.e.RunFrames(2);
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) scene.e.Step();
    state.counters["allocs/step"] = double(bench::AllocationCount() - before) / double(state.iterations());
}
BENCHMARK(BM_SteadyUiStep)->Arg(1000);

}  // namespace
