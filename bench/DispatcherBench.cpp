// The services' main-thread dispatcher: producers posting from their own threads while the
// main thread drains, as the ad and analytics callbacks do. The anchor is moodycamel's
// ConcurrentQueue used directly, in the same harness: the same callbacks, bulk-dequeued and
// run by one consumer.
#include <benchmark/benchmark.h>
#include <concurrentqueue/concurrentqueue.h>

#include <array>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "game/monetization/runtime/CustomDispatcher.h"

namespace {

using game::monetization::CustomDispatcher;
constexpr int kPerProducer = 200'000;

// Starts the producers together, drains on this thread until every action ran.
template <class Post, class Drain>
void RunProducers(int producers, int64_t& ran, Post post, Drain drain) {
    const int64_t total = int64_t(producers) * kPerProducer;
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p)
        threads.emplace_back([&] {
            while (!go.load(std::memory_order_acquire)) std::this_thread::yield();
            for (int i = 0; i < kPerProducer; ++i) post([&ran] { ++ran; });
        });
    go.store(true, std::memory_order_release);
    while (ran < total) drain();
    for (auto& t : threads) t.join();
}

void DispatcherProducers(benchmark::State& state) {
    const int producers = int(state.range(0));
    for (auto _ : state) {
        CustomDispatcher dispatcher;
        int64_t ran = 0;  // main thread only
        RunProducers(
            producers, ran, [&](auto action) { dispatcher.Enqueue(std::move(action)); }, [&] { dispatcher.Tick(); });
    }
    state.SetItemsProcessed(state.iterations() * int64_t(producers) * kPerProducer);
}
BENCHMARK(DispatcherProducers)->Arg(8)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void MoodycamelProducers(benchmark::State& state) {
    using Action = std::function<void()>;
    const int producers = int(state.range(0));
    for (auto _ : state) {
        moodycamel::ConcurrentQueue<Action> queue;
        moodycamel::ConsumerToken token(queue);
        std::array<Action, 256> batch;
        int64_t ran = 0;
        RunProducers(
            producers, ran, [&](auto action) { queue.enqueue(Action(std::move(action))); },
            [&] {
                const size_t n = queue.try_dequeue_bulk(token, batch.begin(), batch.size());
                for (size_t i = 0; i < n; ++i) {
                    batch[i]();
                    batch[i] = nullptr;
                }
            });
    }
    state.SetItemsProcessed(state.iterations() * int64_t(producers) * kPerProducer);
}
BENCHMARK(MoodycamelProducers)->Arg(8)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The common frame: nothing queued, one atomic read.
void DispatcherEmptyTick(benchmark::State& state) {
    CustomDispatcher dispatcher;
    for (auto _ : state) dispatcher.Tick();
}
BENCHMARK(DispatcherEmptyTick);

}  // namespace
