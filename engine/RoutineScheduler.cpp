/*
 * Owns the frames of started coroutines and advances them step by step. Start and RunChild
 * register a frame in a slot and run it to its first wait; Enqueue files it by kind of wait, and
 * ResumeDue, called per step, resumes those whose wait is over. Timed waits lie in one heap per
 * clock, while the other kinds are polled. Queues hold an id and a slot rather than a handle, so
 * entries of destroyed routines may linger until Lookup rejects them.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Log.h"

namespace engine {
RoutineScheduler::RoutineScheduler(const Clocks& clocks, const Stopwatch* const& stopwatch)
    : clocks_(clocks), stopwatch_(stopwatch) {
    entries_.reserve(256);
    freeSlots_.reserve(256);
    polled_.reserve(256);
    candidates_.reserve(256);
    for (auto& heap : timed_) heap.reserve(256);
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

Routine::Handle RoutineScheduler::Register(Routine::Handle h, Behaviour* owner) {
    auto& p = h.promise();
    p.owner = owner;
    p.ownerLife = owner ? owner->life() : LifeToken{};
    p.beganStep = clocks_.frameCount;
    if (!freeSlots_.empty()) {
        p.slot = freeSlots_.back();
        freeSlots_.pop_back();
        entries_[p.slot] = h;
    } else {
        p.slot = entries_.size();
        entries_.push_back(h);
    }
    // The serial fills the high half and the slot the low half: serial 5 in slot 3 gives 5 * 2^32
    // + 3. Sorting by id therefore gives start order, and a reused slot gets a new id.
    p.id = (nextSerial_++ << 32) | uint64_t(p.slot);
    ++count_;
    if (owner) {
        ++owner->routineCount_;
        LinkToOwner(h);
    }
    return h;
}

// Inserts at the head, so the chain runs from newest to oldest.
void RoutineScheduler::LinkToOwner(Routine::Handle h) {
    auto& p = h.promise();
    Routine::Handle& head = p.owner->routineHead_;
    p.prevOfOwner = {};
    p.nextOfOwner = head;
    if (head) head.promise().prevOfOwner = h;
    head = h;
}

void RoutineScheduler::UnlinkFromOwner(Routine::Handle h) {
    auto& p = h.promise();
    if (p.prevOfOwner) p.prevOfOwner.promise().nextOfOwner = p.nextOfOwner;
    else if (p.owner->routineHead_ == h) p.owner->routineHead_ = p.nextOfOwner;
    if (p.nextOfOwner) p.nextOfOwner.promise().prevOfOwner = p.prevOfOwner;
    p.prevOfOwner = p.nextOfOwner = {};
}

// A slot may be empty or hold a later routine by now; only a matching id proves it is still the
// same one. The slot must be within entries_.
Routine::Handle RoutineScheduler::Lookup(Entry e) const {
    Routine::Handle h = entries_[e.slot];
    return h && h.promise().id == e.id ? h : Routine::Handle{};
}

void RoutineScheduler::Enqueue(Routine::Handle h) {
    auto& p = h.promise();
    const Entry e{p.id, uint32_t(p.slot)};
    switch (p.wait) {
        case WaitKind::GameTime: timed_[kGame].push_back({p.resumeAt, e}); break;
        case WaitKind::RealTime: timed_[kReal].push_back({p.resumeAt, e}); break;
        case WaitKind::Stopwatch: timed_[kStopwatch].push_back({p.resumeAt, e}); break;
        case WaitKind::Child: return;  // the child's end resumes it
        default: polled_.push_back(e); return;
    }
    // Tells Destroy that a heap entry will be left behind if the routine ends before its time.
    p.inTimedQueue = true;
    auto& heap = timed_[p.wait == WaitKind::GameTime ? kGame : p.wait == WaitKind::RealTime ? kReal : kStopwatch];
    std::push_heap(heap.begin(), heap.end(), WakesLater{});
}

Coroutine RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    Register(h, owner);
    // Read before running: a routine that ends without waiting has its frame destroyed inside
    // RunOnce.
    uint64_t id = h.promise().id;
    RunOnce(h);
    return Coroutine{id};
}

// Returns whether the parent must stay suspended. The child runs at once, and if it ends without
// waiting, false lets the parent continue within the same resume.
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
    // The parent's own RunOnce enqueues it next; this kind makes that a no-op, so only the child's
    // end wakes it.
    parent.promise().wait = WaitKind::Child;
    Enqueue(child);
    return true;
}

void RoutineScheduler::RunOnce(Routine::Handle h) {
    auto& p = h.promise();
    // While this is set, Stop and StopAll merely mark the routine, since its frame cannot be
    // destroyed while its code is executing. The mark is acted on once resume returns.
    p.running = true;
    h.resume();
    p.running = false;
    if (h.done() || p.stopped) Finish(h);
    else Enqueue(h);
}

void RoutineScheduler::Finish(Routine::Handle h) {
    // Both values are taken first because Destroy frees the promise they live in.
    Routine::Handle parent = h.promise().parent;
    bool completed = h.done();
    Destroy(h);
    if (parent && completed && !parent.promise().stopped) {
        parent.promise().child = {};
        parent.promise().wait = WaitKind::Frame;
        // The parent continues in the same step, and if it ends too, its own parent follows
        // through the same path.
        RunOnce(parent);
    }
}

void RoutineScheduler::Destroy(Routine::Handle h) {
    auto& p = h.promise();
    // A routine awaited inside this one is part of it and ends with it (at its next wait if
    // it is the one running now).
    if (Routine::Handle c = p.child) {
        p.child = {};
        // Cut before the child is destroyed, so the child does not reach back into this promise.
        c.promise().parent = {};
        c.promise().stopped = true;
        if (!c.promise().running) Destroy(c);
    }
    if (p.parent) p.parent.promise().child = {};
    // The owner pointer is followed only while its life token says alive; a dead owner has no
    // count or chain left to update.
    if (p.owner && p.ownerLife && p.ownerLife->alive) {
        --p.owner->routineCount_;
        UnlinkFromOwner(h);
    }
    // Removing from the middle of a heap would be costly, so the wake-up stays and is counted
    // until TakeDue or PruneTimed drops it.
    if (p.inTimedQueue) ++staleTimed_;
    entries_[p.slot] = {};
    freeSlots_.push_back(uint32_t(p.slot));
    --count_;
    // Last, because it frees p and runs the destructors of the routine's locals, which should find
    // the bookkeeping settled.
    h.destroy();
}

bool RoutineScheduler::Ready(Routine::promise_type& p) const {
    switch (p.wait) {
        case WaitKind::Frame: return true;
        // The epsilon absorbs rounding in summed time: ten additions of 0.1 in double give
        // 0.9999999999999999, just short of 1. TakeDue allows the same margin.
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
                // Makes ResumeDue destroy the routine instead of polling the failing condition
                // again.
                p.stopped = true;
                return false;
            }
        case WaitKind::Operation: return !p.operation || p.operation->isDone;
        case WaitKind::Child: return false;
    }
    return false;
}

void RoutineScheduler::TakeDue(Clock clock, double now) {
    auto& heap = timed_[clock];
    // The earliest wake-up is at the front, so the loop ends at the first one not due: with 3, 5
    // and 8 queued and now at 5, it takes two and leaves 8.
    while (!heap.empty() && heap.front().at <= now + kTimeEpsilon) {
        std::pop_heap(heap.begin(), heap.end(), WakesLater{});
        const Entry e = heap.back().entry;
        heap.pop_back();
        if (Routine::Handle h = Lookup(e)) {
            h.promise().inTimedQueue = false;
            candidates_.push_back(e);
        } else if (staleTimed_ > 0) {
            --staleTimed_;
        }
    }
}

void RoutineScheduler::ResumeDue() {
    candidates_.clear();
    candidates_.swap(polled_);  // what suspends from here on is looked at next step
    TakeDue(kGame, clocks_.time);
    TakeDue(kReal, clocks_.unscaledTime);
    if (!timed_[kStopwatch].empty()) TakeDue(kStopwatch, stopwatch_->Seconds());
    auto byStart = [](const Entry& a, const Entry& b) { return a.id < b.id; };
    // Merges the polled and timed routines into start order, whichever queue they came from.
    // Polled entries alone are often in order already, and the check then spares the sort.
    if (!std::is_sorted(candidates_.begin(), candidates_.end(), byStart))
        std::sort(candidates_.begin(), candidates_.end(), byStart);
    for (const Entry& e : candidates_) {
        Routine::Handle h = Lookup(e);
        if (!h) continue;  // ended since it was queued
        auto& p = h.promise();
        bool ownerGone = p.owner && !(p.ownerLife && p.ownerLife->alive);
        if (ownerGone || p.stopped) {
            // Cleared so that nothing later follows a pointer to a destroyed behaviour.
            if (ownerGone) p.owner = nullptr;
            Destroy(h);
            continue;
        }
        if (p.beganStep >= clocks_.frameCount || !Ready(p)) {  // a wait ends no earlier than the next step
            if (p.stopped) Destroy(h);
            else Enqueue(h);
            continue;
        }
        RunOnce(h);
    }
    candidates_.clear();
    if (staleTimed_ > 64) PruneTimed();
}

// Routines stopped during long waits leave their wake-ups behind; drop them once they are
// half of what is queued.
void RoutineScheduler::PruneTimed() {
    size_t queued = 0;
    for (auto& heap : timed_) queued += heap.size();
    // With 70 stale among 200 queued, 140 < 200 and nothing is swept; at 100 stale the sweep runs,
    // so its cost is spread over many stops.
    if (staleTimed_ * 2 < queued) return;
    for (auto& heap : timed_) {
        std::erase_if(heap, [this](const Timed& t) { return !Lookup(t.entry); });
        // Erasing from the middle breaks the heap order that TakeDue relies on.
        std::make_heap(heap.begin(), heap.end(), WakesLater{});
    }
    staleTimed_ = 0;
}

void RoutineScheduler::Stop(Coroutine c) {
    // The low half of the id is the slot, as packed in Register. A handle whose routine has ended
    // fails the lookup, so stopping it again does nothing.
    const Entry e{c.id, uint32_t(c.id & 0xffffffffu)};
    if (e.slot >= entries_.size()) return;
    if (Routine::Handle h = Lookup(e)) {
        h.promise().stopped = true;
        if (!h.promise().running) Destroy(h);
    }
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    std::vector<Entry> list;  // taken with its capacity; a stop inside a stop makes its own
    list.swap(stopping_);
    // Gathered before anything is destroyed, because Destroy unlinks routines from the very chain
    // being walked.
    for (Routine::Handle h = owner->routineHead_; h; h = h.promise().nextOfOwner) {
        h.promise().stopped = true;
        list.push_back({h.promise().id, uint32_t(h.promise().slot)});
    }
    // Suspended ones go now, in start order; a running one ends at its next wait. Ending one
    // may end another (a routine it awaits), so each is looked up again.
    std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    for (const Entry& e : list)
        if (Routine::Handle h = Lookup(e); h && !h.promise().running) Destroy(h);
    list.clear();
    stopping_.swap(list);
}

void RoutineScheduler::Clear() {
    // Awaited children have slots of their own, so going slot by slot reaches each frame once
    // without following child links.
    for (auto h : entries_)
        if (h) {
            h.promise().owner = nullptr;
            h.destroy();
        }
    entries_.clear();
    freeSlots_.clear();
    polled_.clear();
    candidates_.clear();
    for (auto& heap : timed_) heap.clear();
    staleTimed_ = 0;
    count_ = 0;
}

}  // namespace engine
