// The headless main road: start-up to the hub's first frame, and a frame of the contest scene.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "game/core/GameConstants.h"
#include "game/scenes/ContestScene.h"
#include "game/scenes/SceneTable.h"
#include "platform/Device.h"

namespace {

void BM_StartToHubFirstFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    // Engine, device and scene registration are built afresh in every iteration, so their
    // construction and destruction are timed along with the road to the hub.
    for (auto _ : state) {
        engine::Engine e;
        platform::Device device;
        game::GameConstants::Reinitialise();
        game::RegisterAllScenes(e.scenes());
        e.scenes().LoadNow(game::kSplashSceneName);
        while (e.scenes().activeSceneName() != "EventSelection") e.Step();
        // The loop stops once the name has changed, so one more step makes sure the hub has run a
        // frame before the iteration ends.
        e.Step();
        benchmark::DoNotOptimize(e.objectCount());
    }
}
BENCHMARK(BM_StartToHubFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ContestSceneFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    platform::Device device;
    game::GameConstants::Reinitialise();
    game::RegisterAllScenes(e.scenes());
    e.scenes().LoadNow(game::kContestSceneName);
    // Two simulated seconds pass untimed, keeping loading and the scene's opening out of the
    // per-frame figure.
    e.RunFor(2);
    for (auto _ : state) e.Step();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 204800 reads as 200 MB. It is the peak of the whole
    // process, so benchmarks run earlier in it count too.
    state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ContestSceneFrame)->Unit(benchmark::kMicrosecond);

// The hub with its four countdowns running (gift box twice, the day, the 24-hour prize).
void BM_HubFrameWithCountdowns(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    platform::Device device;
    game::GameConstants::Reinitialise();
    game::RegisterAllScenes(e.scenes());
    e.scenes().LoadNow("EventSelection");
    e.RunFor(2);
    // One engine serves all iterations, so these are successive frames of the same running hub.
    for (auto _ : state) e.Step();
}
BENCHMARK(BM_HubFrameWithCountdowns)->Unit(benchmark::kMicrosecond);

}  // namespace
