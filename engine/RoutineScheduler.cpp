#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Log.h"

namespace engine {

RoutineScheduler::RoutineScheduler(const Clocks& clocks, const Stopwatch* const& stopwatch)
    : clocks_(clocks), stopwatch_(stopwatch) {
    entries_.reserve(256);
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

Routine::Handle RoutineScheduler::Register(Routine::Handle h, Behaviour* owner) {
    auto& p = h.promise();
    p.owner = owner;
    p.ownerLife = owner ? owner->life() : LifeToken{};
    p.id = nextId_++;
    p.slot = entries_.size();
    p.beganStep = clocks_.frameCount;
    entries_.push_back(h);
    ++count_;
    if (owner) ++owner->routineCount_;
    return h;
}

Coroutine RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    Register(h, owner);
    uint64_t id = h.promise().id;
    RunOnce(h);
    return Coroutine{id};
}

bool RoutineScheduler::RunChild(Routine::Handle child, Routine::Handle parent) {
    Register(child, parent.promise().owner);
    child.promise().ownerLife = parent.promise().ownerLife;
    child.promise().running = true;
    child.resume();
    child.promise().running = false;
    if (child.done() || child.promise().stopped) {
        Destroy(child);
        return false;  // the parent goes on at once
    }
    child.promise().parent = parent;
    parent.promise().child = child;
    parent.promise().wait = WaitKind::Child;
    return true;
}

void RoutineScheduler::RunOnce(Routine::Handle h) {
    auto& p = h.promise();
    p.running = true;
    h.resume();
    p.running = false;
    if (h.done() || p.stopped) Finish(h);
}

void RoutineScheduler::Finish(Routine::Handle h) {
    Routine::Handle parent = h.promise().parent;
    bool completed = h.done();
    Destroy(h);
    if (parent && completed && !parent.promise().stopped) {
        parent.promise().child = {};
        parent.promise().wait = WaitKind::Frame;
        RunOnce(parent);
    }
}

void RoutineScheduler::Destroy(Routine::Handle h) {
    auto& p = h.promise();
    // A routine awaited inside this one is part of it and ends with it (at its next wait if
    // it is the one running now).
    if (Routine::Handle c = p.child) {
        p.child = {};
        c.promise().parent = {};
        c.promise().stopped = true;
        if (!c.promise().running) Destroy(c);
    }
    if (p.parent) p.parent.promise().child = {};
    if (p.owner && p.ownerLife && p.ownerLife->alive) --p.owner->routineCount_;
    entries_[p.slot] = {};
    holes_ = true;
    --count_;
    h.destroy();
}

bool RoutineScheduler::Ready(Routine::promise_type& p) const {
    switch (p.wait) {
        case WaitKind::Frame: return true;
        case WaitKind::GameTime: return clocks_.time + kTimeEpsilon >= p.resumeAt;
        case WaitKind::RealTime: return clocks_.unscaledTime + kTimeEpsilon >= p.resumeAt;
        case WaitKind::Stopwatch: return stopwatch_->Seconds() + kTimeEpsilon >= p.resumeAt;
        case WaitKind::Until:
            try {
                return !p.until || p.until();
            } catch (const std::exception& e) {
                bool owned = p.owner && p.ownerLife && p.ownerLife->alive;
                Log::Error("Exception in a wait condition of a routine of {}: {}", owned ? DescribeOwner(*p.owner) : "a task",
                           e.what());
                p.stopped = true;
                return false;
            }
        case WaitKind::Operation: return !p.operation || p.operation->isDone;
        case WaitKind::Child: return false;
    }
    return false;
}

void RoutineScheduler::ResumeDue() {
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Routine::Handle h = entries_[i];
        if (!h) continue;
        auto& p = h.promise();
        bool ownerGone = p.owner && !(p.ownerLife && p.ownerLife->alive);
        if (ownerGone || p.stopped) {
            if (ownerGone) p.owner = nullptr;
            Destroy(h);
            continue;
        }
        if (p.beganStep >= clocks_.frameCount) continue;  // a wait ends no earlier than the next step
        if (!Ready(p)) {
            if (p.stopped) Destroy(h);
            continue;
        }
        RunOnce(h);
    }
    if (holes_) {
        std::erase(entries_, Routine::Handle{});
        for (size_t i = 0; i < entries_.size(); ++i) entries_[i].promise().slot = i;
        holes_ = false;
    }
}

void RoutineScheduler::Stop(Coroutine c) {
    for (auto h : entries_)
        if (h && h.promise().id == c.id) {
            h.promise().stopped = true;
            if (!h.promise().running) Destroy(h);
            return;
        }
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto h : entries_) {
        if (!h || h.promise().owner != owner) continue;
        h.promise().stopped = true;
    }
    // Suspended ones go now; a running one ends at its next wait.
    for (auto h : entries_) {
        if (!h || h.promise().owner != owner) continue;
        if (!h.promise().running) Destroy(h);
    }
}

void RoutineScheduler::Clear() {
    for (auto h : entries_)
        if (h) {
            h.promise().owner = nullptr;
            h.destroy();
        }
    entries_.clear();
    count_ = 0;
}

}  // namespace engine
