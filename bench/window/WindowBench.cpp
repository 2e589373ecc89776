// Drawing the contest's dressing screen into the window of SDL's software renderer, on the
// offscreen video driver: at 540 x 960 (the screenshot's size, and about the window the game
// opens on a 1080-pixel-high display) and at the full 1080 x 1920. Allocations are counted
// in the C library, so SDL's and the font library's count too.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "AllocationCounter.h"

#include "app/window/GameWindow.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/core/GameConstants.h"
#include "game/scenes/ContestCategories.h"
#include "game/scenes/ContestScene.h"

namespace {

// Presses the button of this name once it shows, within `seconds`; false if it never did.
bool PressWhenShown(engine::Engine& e, const std::string& name, double seconds) {
    for (int i = 0; i <= int(seconds * 60); ++i, e.Step())
        if (engine::GameObject* go = e.Find(name)) {
            go->GetComponent<engine::Button>()->onClick.Invoke();
            e.RunFor(1.2);
            return true;
        }
    return false;
}

// The screen a player spends the match on: the versus intro and the description panel
// closed, the first category's grid open.
bool DressingScreen(engine::Engine& e) {
    if (!PressWhenShown(e, "startBtn", 20)) return false;
    for (int i = 0; i < 10 * 60 && e.Find("VersesPanel"); ++i) e.Step();
    e.RunFor(1);
    if (e.Find("DescriptionPanel") && !PressWhenShown(e, "LetsStyleBtn", 10)) return false;
    for (const auto& c : game::ContestCategories())
        if (PressWhenShown(e, std::string(c.name) + "Btn", 0)) return e.Find(std::string(c.name) + "_1") != nullptr;
    return false;
}

void BM_DrawContestScene(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Log::SetEcho(false);
    engine::Engine e;
    game::GameConstants::Reinitialise();
    game::RegisterContestScene(e.scenes());
    engine::Prefs::SetInt("PrivacyPolicy", 1);  // a later launch: the game's privacy panel accepted
    e.scenes().LoadNow(game::kContestSceneName);
    app::GameWindow window(e, int(state.range(0)), int(state.range(1)), true);
    if (!window.ok()) {
        state.SkipWithError("no window");
        return;
    }
    e.RunFor(1.2);
    if (!DressingScreen(e)) {
        state.SkipWithError("the dressing screen did not open");
        return;
    }
    window.Draw();  // texts rendered once; a steady frame only blends them in
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) window.Draw();
    state.counters["allocsPerFrame"] = double(bench::AllocationCount() - before) / double(state.iterations());
    state.counters["uiItems"] = double(window.scene().drawList().ui.size());
}
BENCHMARK(BM_DrawContestScene)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
