#include "engine/InvokeScheduler.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Engine.h"

namespace engine {

InvokeScheduler::InvokeScheduler(const Clocks& clocks) : clocks_(clocks) {
    heap_.reserve(256);
    deferred_.reserve(64);
}

void InvokeScheduler::Push(Call c) {
    heap_.push_back(std::move(c));
    std::push_heap(heap_.begin(), heap_.end(), Later);
}

void InvokeScheduler::Schedule(Behaviour& owner, const MethodTable::Entry& method, double delay, double period) {
    Push(Call{clocks_.time + delay, nextSeq_++, period, &owner, owner.life(), &method, false});
}

void InvokeScheduler::Cancel(const Behaviour& owner, std::string_view name) {
    auto cancel = [&](std::vector<Call>& calls) {
        for (auto& c : calls)
            if (c.owner == &owner && (name.empty() || c.method->name == name)) c.cancelled = true;
    };
    cancel(heap_);
    cancel(deferred_);  // a repeating call's next turn while it fires
}

bool InvokeScheduler::IsInvoking(const Behaviour& owner, std::string_view name) const {
    auto any = [&](const std::vector<Call>& calls) {
        for (auto& c : calls)
            if (!c.cancelled && c.owner == &owner && c.life->alive && (name.empty() || c.method->name == name))
                return true;
        return false;
    };
    return any(heap_) || any(deferred_);
}

size_t InvokeScheduler::PendingCount() const {
    size_t n = 0;
    for (auto& c : heap_) n += (!c.cancelled && c.life->alive) ? 1 : 0;
    return n;
}

void InvokeScheduler::FireDue() {
    const uint64_t limit = nextSeq_;  // calls scheduled while firing wait for the next step
    const double now = clocks_.time + kTimeEpsilon;
    while (!heap_.empty() && heap_.front().due <= now) {
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        Call call = std::move(heap_.back());
        heap_.pop_back();
        if (call.cancelled || !call.life->alive) continue;
        if (call.seq >= limit) {
            deferred_.push_back(std::move(call));
            continue;
        }
        if (call.period >= 0) {
            Call next = call;
            next.due = call.due + std::max(call.period, 1e-6);
            next.seq = nextSeq_++;
            deferred_.push_back(std::move(next));
        }
        Engine::Current().Guarded("delayed call", call.owner, call.method->name,
                                  [&] { call.method->call(*call.owner, MethodArg{}); });
    }
    for (auto& c : deferred_) Push(std::move(c));
    deferred_.clear();
}

}  // namespace engine
