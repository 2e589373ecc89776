// Drawing the contest scene with SDL's software renderer, on the offscreen video driver.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/window/GameWindow.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "game/core/GameConstants.h"
#include "game/scenes/ContestScene.h"

namespace {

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
    e.RunFor(1.2);  // the match set up, as a player first sees it
    window.Draw();  // texts rendered once; a steady frame only copies them
    for (auto _ : state) window.Draw();
    state.counters["uiItems"] = double(window.scene().drawList().ui.size());
}
BENCHMARK(BM_DrawContestScene)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
