#pragma once
#include <vector>

#include "engine/Clock.h"
#include "engine/Routine.h"

namespace engine {

// Holds every started routine in start order and resumes those whose wait has ended.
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
    bool Ready(Routine::promise_type& p) const;
    void RunOnce(Routine::Handle h);
    void Finish(Routine::Handle h);
    void Destroy(Routine::Handle h);
    Routine::Handle Register(Routine::Handle h, Behaviour* owner);

    const Clocks& clocks_;
    const Stopwatch* const& stopwatch_;
    std::vector<Routine::Handle> entries_;
    size_t count_ = 0;
    uint64_t nextId_ = 1;
    bool holes_ = false;
};

}  // namespace engine
