/*
 * Calls methods of behaviours after a delay, once or repeatedly. Schedule stores the call in a
 * numbered slot and queues a small key with its due time; FireDue takes keys in order and runs the
 * calls behind them. Keys wait in two places, a sorted run read from head_ and a heap of newer
 * arrivals, which are merged when the heap grows large. Each owner also heads a linked list of its
 * slots, so cancelling and asking need not search the queue. A slot is reused only after its key
 * has left the queue.
 */
#include "engine/InvokeScheduler.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Engine.h"

namespace engine {

InvokeScheduler::InvokeScheduler(const Clocks& clocks) : clocks_(clocks) {
    calls_.reserve(256);
    freeSlots_.reserve(256);
    sorted_.reserve(256);
    incoming_.reserve(256);
    merged_.reserve(256);
    deferred_.reserve(64);
}

void InvokeScheduler::Push(Key k) {
    incoming_.push_back(k);
    // Standard heaps keep the greatest element in front; comparing with Later turns that round, so
    // the earliest key is there.
    std::push_heap(incoming_.begin(), incoming_.end(), Later{});
}

// The pointer leads into one of the two containers and holds only until the next push, pop or
// merge.
const InvokeScheduler::Key* InvokeScheduler::First() const {
    const Key* run = head_ < sorted_.size() ? &sorted_[head_] : nullptr;
    const Key* heap = incoming_.empty() ? nullptr : &incoming_.front();
    if (!run) return heap;
    if (!heap) return run;
    return Later{}(*run, *heap) ? heap : run;
}

// Needs at least one key waiting, which FireDue makes sure of through First. On a tie both
// functions choose the sorted run, so the key popped is the one that was looked at.
InvokeScheduler::Key InvokeScheduler::PopFirst() {
    if (head_ < sorted_.size() && (incoming_.empty() || !Later{}(sorted_[head_], incoming_.front())))
        return sorted_[head_++];
    std::pop_heap(incoming_.begin(), incoming_.end(), Later{});
    Key k = incoming_.back();
    incoming_.pop_back();
    return k;
}

void InvokeScheduler::MergeIfWorthIt() {
    const size_t remaining = sorted_.size() - head_;
    // Merging walks the whole run, so it waits until the heap is a fair share of it: with 400 keys
    // left, 100 new ones merge (100 * 4 >= 400) and 99 don't.
    if (incoming_.size() >= 32 && incoming_.size() * 4 >= remaining) {
        // Repeating calls come back in the order they fired, so the heap is often sorted already.
        if (!std::is_sorted(incoming_.begin(), incoming_.end(), Earlier{}))
            std::sort(incoming_.begin(), incoming_.end(), Earlier{});
        merged_.clear();
        std::merge(sorted_.begin() + std::ptrdiff_t(head_), sorted_.end(), incoming_.begin(), incoming_.end(),
                   std::back_inserter(merged_), Earlier{});
        // Swapping keeps both buffers' memory for the next merge.
        sorted_.swap(merged_);
        head_ = 0;
        incoming_.clear();
    } else if (head_ > 0 && head_ >= remaining) {
        // The used front is dropped only once it is at least as long as the rest, so no more keys
        // are moved than were already consumed: 60 used of 100 moves 40.
        sorted_.erase(sorted_.begin(), sorted_.begin() + std::ptrdiff_t(head_));
        head_ = 0;
    }
}

// Adds at the front of the owner's list. Links are slot numbers, not pointers, because calls_
// moves its elements when it grows.
void InvokeScheduler::Link(uint32_t slot) {
    Call& c = calls_[slot];
    uint32_t& head = c.owner->invokeHead_;
    c.prevOfOwner = kNone;
    c.nextOfOwner = head;
    if (head != kNone) calls_[head].prevOfOwner = slot;
    head = slot;
    c.linked = true;
}

void InvokeScheduler::Unlink(uint32_t slot) {
    Call& c = calls_[slot];
    // A cancelled call was unlinked already, and Free comes here again when its key surfaces.
    if (!c.linked) return;
    c.linked = false;
    if (!c.life->alive) return;  // its owner's chain went with it
    if (c.prevOfOwner != kNone) calls_[c.prevOfOwner].nextOfOwner = c.nextOfOwner;
    else c.owner->invokeHead_ = c.nextOfOwner;
    if (c.nextOfOwner != kNone) calls_[c.nextOfOwner].prevOfOwner = c.prevOfOwner;
    c.prevOfOwner = c.nextOfOwner = kNone;
}

// Call only once the slot's key is out of the queue; otherwise a stale key would fire whatever
// call took the slot next.
void InvokeScheduler::Free(uint32_t slot) {
    Unlink(slot);
    calls_[slot] = Call{};
    freeSlots_.push_back(slot);
}

void InvokeScheduler::Schedule(Behaviour& owner, const MethodTable::Entry& method, double delay, double period) {
    uint32_t slot;
    // The slot number shares an integer with the sequence number and must fit in its low kSlotBits
    // bits.
    if (freeSlots_.empty() && calls_.size() >= (size_t(1) << kSlotBits)) {
        Log::Error("{} couldn't schedule '{}': too many delayed calls pending", DescribeOwner(owner), method.name);
        return;
    }
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = uint32_t(calls_.size());
        calls_.emplace_back();
    }
    // The life record is kept beside the owner pointer so that a later check can tell the owner is
    // gone without touching it. The method entry is held by address and must outlast the call.
    calls_[slot] = Call{&owner, owner.life(), &method, period, false, true};
    Link(slot);
    Push(Key{Nanos(clocks_.time + delay), (nextSeq_++ << kSlotBits) | slot});
}

// An empty name matches every pending call of the owner.
bool InvokeScheduler::Matches(const Call& c, std::string_view name) const {
    return !c.cancelled && c.life->alive && (name.empty() || c.method->name == name);
}

void InvokeScheduler::Cancel(const Behaviour& owner, std::string_view name) {
    for (uint32_t slot = owner.invokeHead_; slot != kNone;) {
        // Read first, because Unlink resets the links.
        const uint32_t next = calls_[slot].nextOfOwner;
        if (Matches(calls_[slot], name)) {
            calls_[slot].cancelled = true;  // the slot frees when its key comes up
            Unlink(slot);
        }
        slot = next;
    }
}

bool InvokeScheduler::IsInvoking(const Behaviour& owner, std::string_view name) const {
    for (uint32_t slot = owner.invokeHead_; slot != kNone; slot = calls_[slot].nextOfOwner)
        if (Matches(calls_[slot], name)) return true;
    return false;
}

// Drops the owner's whole list in one pass. The keys stay queued, and clearing linked makes the
// later Free leave the owner alone.
void InvokeScheduler::Forget(Behaviour& owner) {
    for (uint32_t slot = owner.invokeHead_; slot != kNone;) {
        const uint32_t next = calls_[slot].nextOfOwner;
        calls_[slot].cancelled = true;
        calls_[slot].linked = false;
        calls_[slot].prevOfOwner = calls_[slot].nextOfOwner = kNone;
        slot = next;
    }
    owner.invokeHead_ = kNone;
}

size_t InvokeScheduler::PendingCount() const {
    return size_t(std::count_if(calls_.begin(), calls_.end(),
                                [](const Call& c) { return c.inUse && !c.cancelled && c.life->alive; }));
}

void InvokeScheduler::Clear() {
    // Live owners must let go of their lists, or their heads would point at slots that no longer
    // exist.
    for (const Call& c : calls_)
        if (c.linked && c.life->alive) c.owner->invokeHead_ = kNone;
    calls_.clear();
    freeSlots_.clear();
    sorted_.clear();
    incoming_.clear();
    head_ = 0;
    deferred_.clear();
}

void InvokeScheduler::FireDue() {
    const uint64_t limit = nextSeq_;  // calls scheduled from here on wait for the next step
    // The small allowance lets a call run in this step when rounding puts its due time just past
    // the clock.
    const int64_t now = Nanos(clocks_.time + kTimeEpsilon);
    for (const Key* first = First(); first && first->due <= now; first = First()) {
        const Key key = PopFirst();
        const uint32_t slot = key.slot();
        Call& call = calls_[slot];
        if (call.cancelled || !call.life->alive) {
            Free(slot);
            continue;
        }
        // With a limit of 10, a zero-delay call made by a callback gets sequence 10 or more and is
        // set aside. Pushing it straight back would let a call that reschedules itself keep this
        // loop going forever.
        if (key.seq() >= limit) {
            deferred_.push_back(key);
            continue;
        }
        // Read before the call: it may schedule, which may grow calls_.
        Behaviour* owner = call.owner;
        const MethodTable::Entry* method = call.method;
        // A negative period marks a call that runs once.
        if (call.period >= 0) {
            // Whole periods from the due time, so a repeating call keeps its beat.
            const int64_t period = std::max<int64_t>(Nanos(call.period), 1000);
            // Requeued before it runs, with the slot still linked, so the method can cancel its
            // own repetition. Waiting in deferred_ also limits it to one run per FireDue, however
            // long the step.
            deferred_.push_back(Key{key.due + period, (nextSeq_++ << kSlotBits) | slot});
        } else {
            // Freed before it runs, so IsInvoking no longer counts it from inside the method, and
            // a new call made there may take the same slot.
            Free(slot);
        }
        Engine::Current().Guarded("delayed call", owner, method->name,
                                  [&] { method->call(*owner, MethodArg{}); });
    }
    // Pushed only after the loop has ended, so nothing set aside can come up again in the same
    // step.
    for (const Key& k : deferred_) Push(k);
    deferred_.clear();
    MergeIfWorthIt();
}

}  // namespace engine
