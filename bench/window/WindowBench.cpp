// Drawing the contest scene with SDL's software renderer, on the offscreen video driver.
// Allocations are counted in the C library, so SDL's and the font library's count too.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "AllocationCounter.h"

#include "app/window/GameWindow.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/core/GameConstants.h"
#include "game/scenes/ContestCategories.h"
#include "game/scenes/ContestScene.h"

namespace {

// The screen a player spends the match on: the versus intro gone, a category's grid open.
void DressingScreen(engine::Engine& e) {
    if (engine::GameObject* versus = e.Find("VersesCanvas")) versus->SetActive(false);
    for (const auto& c : game::ContestCategories())
        if (engine::GameObject* button = e.Find(std::string(c.name) + "Btn")) {
            button->GetComponent<engine::Button>()->onClick.Invoke();
            break;
        }
    e.RunFor(1.2);
}

void BM_DrawContestScene(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Log::SetEcho(false);
    engine::Engine e;
    game::GameConstants::Reinitialise();
    game::RegisterContestScene(e.scenes());
    e.scenes().LoadNow(game::kContestSceneName);
    app::GameWindow window(e, int(state.range(0)), int(state.range(1)), true);
    if (!window.ok()) {
        state.SkipWithError("no window");
        return;
    }
    e.RunFor(1.2);
    DressingScreen(e);
    window.Draw();  // texts rendered once; a steady frame only copies them
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) window.Draw();
    state.counters["allocsPerFrame"] = double(bench::AllocationCount() - before) / double(state.iterations());
    state.counters["uiItems"] = double(window.scene().drawList().ui.size());
}
BENCHMARK(BM_DrawContestScene)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
