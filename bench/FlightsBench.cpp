// Frames while reward flights run: the hunt with all nine coin bursts in the air, and the
// contest with a coin purchase's coins on their way. Each runs over the flight's own window
// (its copies already made), so the frames measured are the ones a player sees.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "game/core/GameConstants.h"
#include "game/core/UIControler.h"
#include "game/frontend/TreasureHunt.h"
#include "game/scenes/ContestScene.h"
#include "game/scenes/SceneTable.h"
#include "platform/Device.h"

namespace {

constexpr int kFramesInWindow = 6;  // 0.1 s at 60 frames a second

void Report(benchmark::State& state, uint64_t allocations) {
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
}

void BM_HuntFrameWithNineBursts(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    platform::Device device;
    game::GameConstants::Reinitialise();
    game::RegisterAllScenes(e.scenes());
    e.scenes().Register("RewardOnly", 99, game::AddRewardPanel);
    e.scenes().LoadNow("RewardOnly");
    auto* hunt = e.FindObjectOfType<game::TreasureHunt::GameController>(true);
    hunt->gameObject()->SetActive(true);
    e.RunFor(2.5);  // the keys gathered, the hint's copies gone
    for (auto& burst : hunt->CoinsAdding) burst->SetActive(true);
    e.RunFor(0.77);  // every coin made, set off and on its way, none yet collected
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) e.Step();
    Report(state, bench::AllocationCount() - before);
}
BENCHMARK(BM_HuntFrameWithNineBursts)->Iterations(kFramesInWindow)->Unit(benchmark::kMicrosecond);

void ContestFrame(benchmark::State& state, bool coinFly) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    platform::Device device;
    game::GameConstants::Reinitialise();
    game::RegisterAllScenes(e.scenes());
    e.scenes().LoadNow(game::kContestSceneName);
    e.RunFor(2);
    if (coinFly) e.FindObjectOfType<game::UIControler>()->ShowHeartDetectionAnim();
    e.RunFor(1.05);  // all eight coins made and flying on to their target, none yet gone
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) e.Step();
    Report(state, bench::AllocationCount() - before);
}
void BM_ContestFrameWithCoinFly(benchmark::State& state) { ContestFrame(state, true); }
void BM_ContestFrameWithoutFlights(benchmark::State& state) { ContestFrame(state, false); }
BENCHMARK(BM_ContestFrameWithCoinFly)->Iterations(kFramesInWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContestFrameWithoutFlights)->Iterations(kFramesInWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
