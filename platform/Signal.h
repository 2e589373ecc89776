#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace platform {

// A notification others subscribe to (low memory, background / foreground). A handler may
// unsubscribe itself or others while it runs; an exception in one is logged and the rest run.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    int Subscribe(Handler h) {
        entries_.push_back({++lastId_, std::move(h)});
        return lastId_;
    }
    void Unsubscribe(int id) {
        for (auto& e : entries_)
            if (e.id == id) e.handler = nullptr;
        if (raising_ == 0) Compact();
    }
    size_t count() const {
        size_t n = 0;
        for (auto& e : entries_) n += e.handler ? 1 : 0;
        return n;
    }
    void Raise(Args... args) {
        ++raising_;
        const size_t n = entries_.size();  // handlers added while raising wait for the next one
        for (size_t i = 0; i < n; ++i) {
            if (!entries_[i].handler) continue;
            Handler h = entries_[i].handler;
            try {
                h(args...);
            } catch (const std::exception& e) {
                engine::Log::Error("Exception in a device notification handler: {}", e.what());
            } catch (...) {
                engine::Log::Error("Exception in a device notification handler");
            }
        }
        if (--raising_ == 0) Compact();
    }

private:
    void Compact() { std::erase_if(entries_, [](const Entry& e) { return !e.handler; }); }
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> entries_;
    int lastId_ = 0;
    int raising_ = 0;
};

}  // namespace platform
