// A frame of the cake scene while cream is painted on by areas: cake 1, its 218 areas live,
// the finger held and moving from area to area (each frame paints one, which is then set
// back, so every frame sees all 218).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SpriteMask.h"
#include "game/core/GameConstants.h"
#include "game/minigames/cake/activatingMask.h"
#include "game/minigames/cake/cakeDecorationScript.h"
#include "game/scenes/SceneTable.h"
#include "platform/Device.h"

namespace {

void BM_CakePaintingFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    platform::Device device;
    game::GameConstants::Reinitialise();
    game::RegisterAllScenes(e.scenes());
    e.scenes().LoadNow("Cakedecoration");
    e.RunFor(1.2);
    game::cakeDecorationScript& cake = *game::cakeDecorationScript::ins;
    cake.CakeSelection(1);
    e.RunFor(1.1);
    cake.NextFunction();
    e.RunFor(1.1);
    cake.CreamSelection(0);
    e.Step();
    std::vector<engine::GameObject*> areas;
    std::vector<engine::Vec2> at;
    const engine::Camera& cam = *engine::Camera::MainOf(e);
    for (auto* a : cake.Creams[1]->GetComponentsInChildren<game::activatingMask>()) {
        areas.push_back(a->gameObject());
        at.push_back(cam.WorldToScreenPoint(a->gameObject()->position()).xy());
    }
    e.events().QueuePointerDown(at[0]);
    e.Step();
    size_t i = 0;
    const uint64_t allocations = bench::AllocationCount();
    for (auto _ : state) {
        engine::GameObject* painted = areas[i];
        i = (i + 1) % areas.size();
        e.events().QueuePointerMove(at[i]);
        e.Step();
        // Set the last one back: the next frame sees every area live again.
        painted->GetComponent<engine::Collider2D>()->SetEnabled(true);
        painted->GetComponent<engine::SpriteMask>()->SetEnabled(false);
        if (cake.countmask > 0) --cake.countmask;
    }
    state.counters["live_areas"] = double(areas.size());
    state.counters["allocs_per_frame"] =
        double(bench::AllocationCount() - allocations) / double(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_CakePaintingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
