// The services' main-thread dispatcher: producers posting from their own threads while the
// main thread drains, as the ad and analytics callbacks do.
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <vector>

#include "game/monetization/runtime/CustomDispatcher.h"

namespace {

using game::monetization::CustomDispatcher;

void DispatcherProducers(benchmark::State& state) {
    const int producers = int(state.range(0));
    constexpr int kPerProducer = 200'000;
    const int64_t total = int64_t(producers) * kPerProducer;
    for (auto _ : state) {
        CustomDispatcher dispatcher;
        int64_t ran = 0;  // main thread only
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int p = 0; p < producers; ++p)
            threads.emplace_back([&] {
                while (!go.load(std::memory_order_acquire)) std::this_thread::yield();
                for (int i = 0; i < kPerProducer; ++i) dispatcher.Enqueue([&ran] { ++ran; });
            });
        go.store(true, std::memory_order_release);
        while (ran < total) dispatcher.Tick();
        for (auto& t : threads) t.join();
    }
    state.SetItemsProcessed(state.iterations() * total);
}
BENCHMARK(DispatcherProducers)->Arg(8)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The common frame: nothing queued, one atomic read.
void DispatcherEmptyTick(benchmark::State& state) {
    CustomDispatcher dispatcher;
    for (auto _ : state) dispatcher.Tick();
}
BENCHMARK(DispatcherEmptyTick);

}  // namespace
