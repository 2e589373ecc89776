// The services' callback threads: every one alive is stopped by StopAll, what is still queued
// then is dropped, and nothing posted afterwards runs.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/services/CallbackThread.h"

namespace {

using platform::services::CallbackThread;

TEST(ThreadedCallbackThread, StopAllJoinsEveryThreadAndLaterPostsAreDropped) {
    CallbackThread::SetStartDelay(std::chrono::milliseconds(200));  // queued, not yet delivered
    std::atomic<int> ran{0};
    std::vector<std::unique_ptr<CallbackThread>> threads;
    for (int i = 0; i < 3; ++i) {
        threads.push_back(std::make_unique<CallbackThread>());
        threads.back()->Post([&] { ++ran; });
    }
    CallbackThread::StopAll();
    CallbackThread::SetStartDelay(std::chrono::milliseconds(0));
    const int atStop = ran.load();
    for (auto& t : threads) t->Post([&] { ++ran; });
    for (auto& t : threads) t->WaitIdle();  // returns at once: stopped
    threads.clear();
    EXPECT_EQ(ran.load(), atStop);
    EXPECT_EQ(atStop, 0) << "the late threads had delivered nothing when the stop came";
}

TEST(ThreadedCallbackThread, AThreadMadeAfterAStopDelivers) {
    CallbackThread::StopAll();
    CallbackThread fresh;
    std::atomic<int> ran{0};
    fresh.Post([&] { ++ran; });
    fresh.WaitIdle();
    EXPECT_EQ(ran.load(), 1);
}

}  // namespace
