#pragma once
#include <cstdint>
#include <vector>

#include "engine/Clock.h"
#include "engine/Routine.h"

namespace engine {

// Holds every started routine and resumes those whose wait has ended, in start order. Timed
// waits sit in a queue by wake time per clock, so a step looks only at what wakes; waits for
// the next step, a condition or an operation are looked at every step.
class RoutineScheduler {
public:
    RoutineScheduler(const Clocks& clocks, const Stopwatch* const& stopwatch);
    ~RoutineScheduler();

    // owner may be null: a main-thread task that no object ends.
    Coroutine Start(Routine routine, Behaviour* owner);
    void Stop(Coroutine c);
    void StopAll(const Behaviour* owner);
    void ResumeDue();  // one pass of the frame step
    void Clear();
    size_t Count() const { return count_; }

    // Used by the routine awaiter: run a child routine at once under its parent.
    bool RunChild(Routine::Handle child, Routine::Handle parent);

private:
    // A routine as its queues know it; the id tells a live entry from one whose routine ended
    // (its slot may hold another by then).
    struct Entry {
        uint64_t id;
        uint32_t slot;
    };
    struct Timed {
        double at;
        Entry entry;
    };
    struct WakesLater {
        bool operator()(const Timed& a, const Timed& b) const {
            return a.at != b.at ? a.at > b.at : a.entry.id > b.entry.id;
        }
    };
    enum Clock { kGame, kReal, kStopwatch, kClocks };

    bool Ready(Routine::promise_type& p) const;
    void RunOnce(Routine::Handle h);
    void Finish(Routine::Handle h);
    void Destroy(Routine::Handle h);
    Routine::Handle Register(Routine::Handle h, Behaviour* owner);
    // After a routine suspends: into the queue its wait belongs to.
    void Enqueue(Routine::Handle h);
    Routine::Handle Lookup(Entry e) const;
    void TakeDue(Clock clock, double now);
    void PruneTimed();
    void LinkToOwner(Routine::Handle h);
    void UnlinkFromOwner(Routine::Handle h);

    const Clocks& clocks_;
    const Stopwatch* const& stopwatch_;
    std::vector<Routine::Handle> entries_;  // by slot; null where free
    std::vector<uint32_t> freeSlots_;
    std::vector<Entry> polled_, candidates_, stopping_;
    std::vector<Timed> timed_[kClocks];  // heaps, soonest first
    size_t staleTimed_ = 0;              // queued timed waits whose routine has ended
    size_t count_ = 0;
    // Ids grow in start order and carry the slot in their low half, so a stop by id finds it.
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
