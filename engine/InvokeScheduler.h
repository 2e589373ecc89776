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
// with their behaviour. Due calls fire in due-time order, ties in order of scheduling; a call
// scheduled while calls fire waits for the next step, so a repeating call fires at most once
// per step.
class InvokeScheduler {
public:
    explicit InvokeScheduler(const Clocks& clocks);

    void Schedule(Behaviour& owner, const MethodTable::Entry& method, double delay, double period);
    void Cancel(const Behaviour& owner, std::string_view name);  // empty name: all of owner's
    bool IsInvoking(const Behaviour& owner, std::string_view name) const;
    void FireDue();  // one pass of the frame step
    size_t PendingCount() const;
    void Clear();

private:
    // A call lives in a slot; the heap orders small keys naming slots, so reordering moves
    // no handles. Each slot in use has exactly one key, in the heap or in deferred_.
    struct Call {
        Behaviour* owner = nullptr;
        LifeToken life;
        const MethodTable::Entry* method = nullptr;
        double period = -1;  // < 0: once
        bool cancelled = false;
        bool inUse = false;
    };
    struct Key {
        double due;
        uint64_t seq;
        uint32_t slot;
    };
    static bool Later(const Key& a, const Key& b) { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
    void Push(Key k);
    void Free(uint32_t slot);
    bool Matches(const Call& c, const Behaviour& owner, std::string_view name) const;

    const Clocks& clocks_;
    std::vector<Call> calls_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Key> heap_;
    std::vector<Key> deferred_;
    uint64_t nextSeq_ = 0;
};

}  // namespace engine
