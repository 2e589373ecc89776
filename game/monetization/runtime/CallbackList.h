#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game::monetization {

using CallbackId = uint64_t;

// An event whose callbacks may be added and removed from any thread without a lock: each
// change swaps in a new immutable list by compare-and-swap. Raising runs a snapshot, in
// subscription order, so a callback added while raising waits for the next raise.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    CallbackId Add(Callback callback) {
        const CallbackId id = nextId_.fetch_add(1, std::memory_order_relaxed);
        Change([&](List& list) { list.push_back({id, callback}); });
        return id;
    }
    void Remove(CallbackId id) {
        Change([&](List& list) { std::erase_if(list, [id](const Entry& e) { return e.id == id; }); });
    }
    void Clear() { list_.store(std::make_shared<const List>()); }
    bool empty() const { return list_.load()->empty(); }
    size_t size() const { return list_.load()->size(); }

    void Raise(Args... args) const {
        auto snapshot = list_.load();
        for (const auto& e : *snapshot) e.callback(args...);
    }

private:
    struct Entry {
        CallbackId id;
        Callback callback;
    };
    using List = std::vector<Entry>;

    template <class F>
    void Change(F&& edit) {
        auto current = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(*current);
            edit(*next);
            std::shared_ptr<const List> replacement = std::move(next);
            if (list_.compare_exchange_weak(current, replacement)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
    std::atomic<CallbackId> nextId_{1};
};

}  // namespace game::monetization
