#pragma once
#include <atomic>
#include <memory>

#include "game/monetization/runtime/ITickable.h"

namespace game::monetization {

// Carries work from the outside services' threads to the main thread, first in, first out
// for each thread that enqueues. Enqueue is for any thread; Tick drains on the main thread.
// The queue is lock-free (one sub-queue per producing thread), so producers never wait on
// each other or on game code, and every action runs exactly once. An action that enqueues on
// the main thread during a drain is run in the same drain.
class CustomDispatcher final : public IDispatcherService {
public:
    CustomDispatcher();
    ~CustomDispatcher() override;
    CustomDispatcher(const CustomDispatcher&) = delete;
    CustomDispatcher& operator=(const CustomDispatcher&) = delete;

    void Enqueue(Action action) override;
    // At rest (nothing queued for a while): one atomic read.
    void Tick() override;
    // Drops what is queued without running it (a new launch in the same process).
    void DiscardQueued();
    // Ticks that ran work so far (an empty tick counts none).
    size_t drains() const { return drains_; }

private:
    struct Queue;
    size_t Drain();
    void Rest();
    size_t RunBatch(size_t most);

    std::unique_ptr<Queue> adEventsQueue_;
    std::atomic<bool> adEventsQueueEmpty_{true};
    bool enqueuedDuringDrain_ = false;  // main thread only
    int idleTicks_ = 0;                 // main thread only: empty ticks since the last work
    size_t drains_ = 0;                 // main thread only
};

}  // namespace game::monetization
