#pragma once
#include <functional>
#include <string>

namespace game::monetization {

using Action = std::function<void()>;

// Something the host object ticks once per frame, on the main thread.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class IDispatcherService : public ITickable {
public:
    // Any thread.
    virtual void Enqueue(Action action) = 0;
};

class IDelayedActionService : public ITickable {
public:
    // Main thread; real-time seconds.
    virtual void AddAction(Action action, float delay, const std::string& actionName) = 0;
};

}  // namespace game::monetization
