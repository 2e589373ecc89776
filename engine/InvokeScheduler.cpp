#include "engine/InvokeScheduler.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Engine.h"

namespace engine {

InvokeScheduler::InvokeScheduler(const Clocks& clocks) : clocks_(clocks) {
    calls_.reserve(256);
    freeSlots_.reserve(256);
    heap_.reserve(256);
    deferred_.reserve(64);
}

void InvokeScheduler::Push(Key k) {
    heap_.push_back(k);
    std::push_heap(heap_.begin(), heap_.end(), Later);
}

void InvokeScheduler::Free(uint32_t slot) {
    calls_[slot] = Call{};
    freeSlots_.push_back(slot);
}

void InvokeScheduler::Schedule(Behaviour& owner, const MethodTable::Entry& method, double delay, double period) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = uint32_t(calls_.size());
        calls_.emplace_back();
    }
    calls_[slot] = Call{&owner, owner.life(), &method, period, false, true};
    Push(Key{clocks_.time + delay, nextSeq_++, slot});
}

bool InvokeScheduler::Matches(const Call& c, const Behaviour& owner, std::string_view name) const {
    return c.inUse && !c.cancelled && c.owner == &owner && c.life->alive && (name.empty() || c.method->name == name);
}

void InvokeScheduler::Cancel(const Behaviour& owner, std::string_view name) {
    for (auto& c : calls_)
        if (Matches(c, owner, name)) c.cancelled = true;  // the slot frees when its key comes up
}

bool InvokeScheduler::IsInvoking(const Behaviour& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return Matches(c, owner, name); });
}

size_t InvokeScheduler::PendingCount() const {
    return size_t(std::count_if(calls_.begin(), calls_.end(),
                                [](const Call& c) { return c.inUse && !c.cancelled && c.life->alive; }));
}

void InvokeScheduler::Clear() {
    calls_.clear();
    freeSlots_.clear();
    heap_.clear();
    deferred_.clear();
}

void InvokeScheduler::FireDue() {
    const uint64_t limit = nextSeq_;  // calls scheduled from here on wait for the next step
    const double now = clocks_.time + kTimeEpsilon;
    while (!heap_.empty() && heap_.front().due <= now) {
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        const Key key = heap_.back();
        heap_.pop_back();
        Call& call = calls_[key.slot];
        if (call.cancelled || !call.life->alive) {
            Free(key.slot);
            continue;
        }
        if (key.seq >= limit) {
            deferred_.push_back(key);
            continue;
        }
        // Read before the call: it may schedule, which may grow calls_.
        Behaviour* owner = call.owner;
        const MethodTable::Entry* method = call.method;
        if (call.period >= 0) deferred_.push_back(Key{key.due + std::max(call.period, 1e-6), nextSeq_++, key.slot});
        else Free(key.slot);
        Engine::Current().Guarded("delayed call", owner, method->name,
                                  [&] { method->call(*owner, MethodArg{}); });
    }
    for (const Key& k : deferred_) Push(k);
    deferred_.clear();
}

}  // namespace engine
