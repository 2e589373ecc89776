/*
 * Implements the coroutine side of waiting. Each awaiter records in the promise what it waits for
 * and then suspends; control returns to the scheduler's resume call, which reads that record to
 * queue the routine. Awaiting another routine instead hands it to RunChild.
 */
#include "engine/Routine.h"

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

// Returning from here takes the coroutine to its final suspend point, so the scheduler sees it as
// done and a waiting parent goes on as after a normal end.
void Routine::promise_type::unhandled_exception() {
    std::string who = owner && ownerLife && ownerLife->alive ? DescribeOwner(*owner) : "a task";
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Exception in a routine of {}: {}", who, e.what());
    } catch (...) {
        Log::Error("Exception in a routine of {}", who);
    }
}

bool Routine::await_suspend(Handle parent) {
    // Ownership passes to the scheduler, so this Routine's destructor no longer destroys the
    // frame.
    Handle child = Release();
    return Engine::Current().routines().RunChild(child, parent);
}

namespace {
void Begin(Routine::Handle h, WaitKind kind, double resumeAt) {
    auto& p = h.promise();
    p.wait = kind;
    p.resumeAt = resumeAt;
    // ResumeDue compares this with the current step, so even a wait of 0 seconds lasts until the
    // next one.
    p.beganStep = Engine::Current().clocks().frameCount;
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    Begin(h, WaitKind::GameTime, Engine::Current().clocks().time + seconds);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    Begin(h, WaitKind::RealTime, Engine::Current().clocks().unscaledTime + seconds);
}
void WaitForStopwatch::await_suspend(Routine::Handle h) const {
    Begin(h, WaitKind::Stopwatch, Engine::Current().stopwatch().Seconds() + seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const { Begin(h, WaitKind::Frame, 0); }
void WaitUntil::await_suspend(Routine::Handle h) {
    Begin(h, WaitKind::Until, 0);
    h.promise().until = std::move(condition);
}
void WaitForOperation::await_suspend(Routine::Handle h) {
    Begin(h, WaitKind::Operation, 0);
    h.promise().operation = std::move(operation);
}

}  // namespace engine
