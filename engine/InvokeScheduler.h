#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/MethodTable.h"
#include "engine/Object.h"

namespace engine {

class Behaviour;

// Delayed calls by name. Not deduplicated; they outlive disabling and deactivation and die
// with their behaviour. Due calls fire in due-time order, ties in order of scheduling.
class InvokeScheduler {
public:
    explicit InvokeScheduler(const Clocks& clocks);

    void Schedule(Behaviour& owner, const MethodTable::Entry& method, double delay, double period);
    void Cancel(const Behaviour& owner, std::string_view name);  // empty name: all of owner's
    bool IsInvoking(const Behaviour& owner, std::string_view name) const;
    void FireDue();  // one pass of the frame step
    size_t PendingCount() const;
    void Clear() { heap_.clear(); }

private:
    struct Call {
        double due;
        uint64_t seq;
        double period;  // < 0: once
        Behaviour* owner;
        LifeToken life;
        const MethodTable::Entry* method;
        bool cancelled;
    };
    static bool Later(const Call& a, const Call& b) {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
    void Push(Call c);

    const Clocks& clocks_;
    std::vector<Call> heap_;
    std::vector<Call> deferred_;
    uint64_t nextSeq_ = 0;
};

}  // namespace engine
