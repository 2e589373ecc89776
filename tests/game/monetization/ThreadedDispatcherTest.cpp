#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "MonetizationFixture.h"
#include "game/monetization/runtime/Message.h"
#include "game/monetization/runtime/MonetizationHost.h"
#include "game/monetization/runtime/ThreadDispatcher.h"

namespace monetization_test {
namespace {

using namespace game::monetization;

// Eight producers post 100,000 actions each while the main thread steps the host: every
// action runs exactly once, on the main thread, in the order its thread posted it.
TEST_F(MonetizationFixture, ThreadedProducersEachActionRunsOnceInPerThreadOrder) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 100'000;
    engine.CreateObject("MonetizationObject")->AddComponent<MonetizationHost>();
    Steps(1);

    const auto mainThread = std::this_thread::get_id();
    std::vector<int> next(kThreads, 0);  // touched by the main thread only
    int total = 0, outOfOrder = 0, offMain = 0;
    std::atomic<int> producersDone{0};

    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&, t] {
            if (t == 0) Message::Log(Tag::Dispatcher, "producer logging from its own thread");
            for (int i = 0; i < kPerThread; ++i) {
                ThreadDispatcher::Enqueue([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    if (next[size_t(t)] != i) ++outOfOrder;
                    next[size_t(t)] = i + 1;
                    ++total;
                });
            }
            producersDone.fetch_add(1);
        });
    }
    while (producersDone.load() < kThreads) Steps(1);
    for (auto& p : producers) p.join();
    Steps(1);  // what was posted after the last step's drain

    EXPECT_EQ(total, kThreads * kPerThread);
    EXPECT_EQ(outOfOrder, 0);
    EXPECT_EQ(offMain, 0);
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(next[size_t(t)], kPerThread);
}

}  // namespace
}  // namespace monetization_test
