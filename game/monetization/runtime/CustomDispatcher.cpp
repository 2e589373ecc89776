#include "game/monetization/runtime/CustomDispatcher.h"

#include <concurrentqueue/concurrentqueue.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "game/monetization/runtime/Message.h"
#include "game/monetization/runtime/UnhandledExceptionReport.h"

namespace game::monetization {
namespace {
// The dispatcher this thread is draining, so a re-entrant enqueue is recognised.
thread_local const CustomDispatcher* tDraining = nullptr;
constexpr size_t kBatch = 256;
// A dispatcher that found work keeps looking at the queue for this many empty ticks before
// it rests: while work streams in, producers then read a flag that never changes.
constexpr int kIdleTicksBeforeRest = 64;
}  // namespace

struct CustomDispatcher::Queue {
    moodycamel::ConcurrentQueue<Action> actions;
    moodycamel::ConsumerToken consumer{actions};
    std::array<Action, kBatch> batch;  // main thread only; taken out in bulk, run, cleared
};

CustomDispatcher::CustomDispatcher() : adEventsQueue_(std::make_unique<Queue>()) {}
CustomDispatcher::~CustomDispatcher() = default;

void CustomDispatcher::Enqueue(Action action) {
    if (tDraining == this) enqueuedDuringDrain_ = true;
    adEventsQueue_->actions.enqueue(std::move(action));
    // Pairs with the fence in Rest: either the dispatcher sees this action before resting, or
    // this thread sees it resting and wakes it, so the next tick comes back for it.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (adEventsQueueEmpty_.load(std::memory_order_relaxed)) adEventsQueueEmpty_.store(false, std::memory_order_release);
}

void CustomDispatcher::Tick() {
    if (adEventsQueueEmpty_.load(std::memory_order_acquire)) return;
    if (tDraining == this) return;  // a tick from inside an action: the running drain goes on
    const CustomDispatcher* outer = tDraining;
    tDraining = this;
    const size_t ran = Drain();
    tDraining = outer;
    if (ran > 0) {
        ++drains_;
        idleTicks_ = 0;
    } else if (++idleTicks_ >= kIdleTicksBeforeRest) {
        Rest();
    }
}

// What was queued when the drain began, plus what its own actions enqueue; producers that
// keep posting meanwhile wait for the next tick, so a flood cannot hold the frame.
size_t CustomDispatcher::Drain() {
    size_t total = 0;
    do {
        enqueuedDuringDrain_ = false;
        size_t budget = adEventsQueue_->actions.size_approx();
        while (budget > 0) {
            const size_t ran = RunBatch(std::min(budget, kBatch));
            if (ran == 0) break;
            budget -= std::min(budget, ran);
            total += ran;
        }
    } while (enqueuedDuringDrain_);
    return total;
}

// Back to the one-read tick. Pairs with the fence in Enqueue: either the look below sees an
// action enqueued meanwhile, or its producer sees the flag and clears it again.
void CustomDispatcher::Rest() {
    idleTicks_ = 0;
    adEventsQueueEmpty_.store(true, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (adEventsQueue_->actions.size_approx() > 0) adEventsQueueEmpty_.store(false, std::memory_order_relaxed);
}

size_t CustomDispatcher::RunBatch(size_t most) {
    Queue& q = *adEventsQueue_;
    const size_t n = q.actions.try_dequeue_bulk(q.consumer, q.batch.begin(), most);
    for (size_t i = 0; i < n; ++i) {
        Action& action = q.batch[i];
        if (action) {
            try {
                action();
            } catch (const std::exception& e) {
                Message::LogException(Tag::Dispatcher, e);
                ReportUnhandledException(e);
            } catch (...) {
                const std::runtime_error unknown("an exception that is not a std::exception");
                Message::LogException(Tag::Dispatcher, unknown);
                ReportUnhandledException(unknown);
            }
        }
        action = nullptr;
    }
    return n;
}

void CustomDispatcher::DiscardQueued() {
    Queue& q = *adEventsQueue_;
    while (size_t n = q.actions.try_dequeue_bulk(q.consumer, q.batch.begin(), kBatch))
        for (size_t i = 0; i < n; ++i) q.batch[i] = nullptr;
    Rest();
}

}  // namespace game::monetization
