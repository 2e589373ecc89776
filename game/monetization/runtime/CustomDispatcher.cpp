#include "game/monetization/runtime/CustomDispatcher.h"

#include <stdexcept>

#include "game/monetization/runtime/Message.h"
#include "game/monetization/runtime/UnhandledExceptionReport.h"

namespace game::monetization {
namespace {
// The dispatcher this thread is draining, so a re-entrant enqueue is recognised.
thread_local const CustomDispatcher* tDraining = nullptr;
}  // namespace

CustomDispatcher::CustomDispatcher() {
    adEventsQueue_.reserve(64);
    draining_.reserve(64);
}

void CustomDispatcher::Enqueue(Action action) {
    if (tDraining == this) enqueuedDuringDrain_ = true;
    std::lock_guard lock(adEventsQueueLock_);
    adEventsQueue_.push_back(std::move(action));
    adEventsQueueEmpty_.store(false, std::memory_order_release);
}

void CustomDispatcher::Tick() {
    if (adEventsQueueEmpty_.load(std::memory_order_acquire)) return;
    if (tDraining == this) return;  // a tick from inside an action: the running drain goes on
    const CustomDispatcher* outer = tDraining;
    tDraining = this;
    do {
        enqueuedDuringDrain_ = false;
        {
            std::lock_guard lock(adEventsQueueLock_);
            draining_.swap(adEventsQueue_);
            ++drains_;
            adEventsQueueEmpty_.store(true, std::memory_order_release);
        }
        RunBatch();
    } while (enqueuedDuringDrain_);
    tDraining = outer;
}

void CustomDispatcher::DiscardQueued() {
    std::lock_guard lock(adEventsQueueLock_);
    adEventsQueue_.clear();
    adEventsQueueEmpty_.store(true, std::memory_order_release);
}

void CustomDispatcher::RunBatch() {
    for (auto& action : draining_) {
        if (!action) continue;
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
    draining_.clear();
}

}  // namespace game::monetization
