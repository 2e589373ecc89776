#pragma once
#include <cmath>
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
    // Both cost what this owner has pending, however many calls others have.
    void Cancel(const Behaviour& owner, std::string_view name);  // empty name: all of owner's
    bool IsInvoking(const Behaviour& owner, std::string_view name) const;
    // The behaviour is going: its calls die with it.
    void Forget(Behaviour& owner);
    void FireDue();  // one pass of the frame step
    size_t PendingCount() const;
    void Clear();

private:
    // A call lives in a slot; its key names the slot, so reordering moves no handles. Each
    // slot in use has exactly one key, in sorted_, incoming_ or deferred_.
    struct Call {
        Behaviour* owner = nullptr;
        LifeToken life;
        const MethodTable::Entry* method = nullptr;
        double period = -1;  // < 0: once
        bool cancelled = false;
        bool inUse = false;
        // The owner's pending calls, linked through their slots (kNone ends the chain); a
        // cancelled call leaves the chain at once, though its slot frees later.
        uint32_t prevOfOwner = kNone, nextOfOwner = kNone;
        bool linked = false;
    };
    static constexpr uint32_t kNone = ~uint32_t(0);
    // Due time in whole nanoseconds of game time, then scheduling order with the slot in the
    // low bits: sixteen bytes, compared without branches.
    struct Key {
        int64_t due;
        uint64_t seqSlot;
        uint64_t seq() const { return seqSlot >> kSlotBits; }
        uint32_t slot() const { return uint32_t(seqSlot & ((uint64_t(1) << kSlotBits) - 1)); }
    };
    static constexpr int kSlotBits = 24;  // up to 16 million pending calls
    struct Later {
        bool operator()(const Key& a, const Key& b) const {
            return (a.due > b.due) | ((a.due == b.due) & (a.seqSlot > b.seqSlot));
        }
    };
    struct Earlier {
        bool operator()(const Key& a, const Key& b) const { return Later{}(b, a); }
    };
    static int64_t Nanos(double seconds) { return int64_t(std::llround(seconds * 1e9)); }

    void Push(Key k);
    const Key* First() const;
    Key PopFirst();
    void MergeIfWorthIt();
    void Free(uint32_t slot);
    void Link(uint32_t slot);
    void Unlink(uint32_t slot);
    bool Matches(const Call& c, std::string_view name) const;

    const Clocks& clocks_;
    std::vector<Call> calls_;
    std::vector<uint32_t> freeSlots_;
    // Pending keys: a sorted run read from head_ (taking the first is free), and a heap of
    // those added since the last merge. They merge once the heap holds a fair share of all,
    // so each key costs a few steps of bookkeeping however many are pending.
    std::vector<Key> sorted_, incoming_, merged_;
    size_t head_ = 0;
    std::vector<Key> deferred_;
    uint64_t nextSeq_ = 0;
};

}  // namespace engine
