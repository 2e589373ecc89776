#pragma once
#include <atomic>
#include <mutex>
#include <vector>

#include "game/monetization/runtime/ITickable.h"
#include "game/monetization/runtime/SpinLock.h"

namespace game::monetization {

// Carries work from the outside services' threads to the main thread, first in, first out.
// Enqueue is for any thread; Tick drains on the main thread. The queue's lock is the only
// lock of the services, and it is never held while an action runs: the drain swaps the
// queue out and runs the batch unlocked, so producers never wait on game code. An action
// that enqueues on the main thread during a drain is run in the same drain.
class CustomDispatcher final : public IDispatcherService {
public:
    CustomDispatcher();
    void Enqueue(Action action) override;
    // With nothing queued: one atomic read, no lock.
    void Tick() override;
    // Drops what is queued without running it (a new launch in the same process).
    void DiscardQueued();
    // Batches taken out under the lock so far (an empty tick takes none).
    size_t drains() const { return drains_; }

private:
    void RunBatch();

    SpinLock adEventsQueueLock_;
    std::vector<Action> adEventsQueue_;  // guarded by the lock
    std::atomic<bool> adEventsQueueEmpty_{true};
    std::vector<Action> draining_;       // main thread only; keeps its capacity
    bool enqueuedDuringDrain_ = false;   // main thread only
    size_t drains_ = 0;                  // main thread only
};

}  // namespace game::monetization
