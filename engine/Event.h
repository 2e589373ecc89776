#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MethodTable.h"
#include "engine/Object.h"

namespace engine {

class Behaviour;

// A list of calls run in order: a button's click list, a slider's change list. Calls bound
// by name in scene data hold their target weakly; a dead target is skipped.
template <class... Args>
class EventOf {
public:
    void AddListener(std::function<void(Args...)> f) { calls_.push_back(std::move(f)); }
    void RemoveAllListeners() { calls_.clear(); }
    size_t Count() const { return calls_.size(); }
    void Invoke(Args... args) const;

private:
    std::vector<std::function<void(Args...)>> calls_;
};

using Event = EventOf<>;

// Binds a call by name (the scene-data form of a listener): target.name(arg).
std::function<void()> BindByName(Behaviour& target, std::string_view method, MethodArg arg = {});

}  // namespace engine

#include "engine/Engine.h"

namespace engine {

template <class... Args>
void EventOf<Args...>::Invoke(Args... args) const {
    // Index loop over a copy-free list: a listener may add listeners as it runs.
    for (size_t i = 0; i < calls_.size(); ++i) {
        auto& f = calls_[i];
        Engine::Current().Guarded("event listener", nullptr, {}, [&] { f(args...); });
    }
}

}  // namespace engine
