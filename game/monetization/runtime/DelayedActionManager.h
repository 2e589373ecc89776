#pragma once
#include "game/monetization/runtime/PerformantParallelActions.h"

namespace game::monetization {

// The services' delayed actions, one scheduler for the process. Main thread; code on
// another thread posts through ThreadDispatcher first.
//   DelayedActionManager::Add([] { StartNetworks(); }, 2, "Initializing Ads");
class DelayedActionManager {
public:
    static void Add(Action action, float delay, const std::string& actionName = {}) {
        actionService().AddAction(std::move(action), delay, actionName);
    }
    static ITickable& GetTickable() { return actionService(); }
    static PerformantParallelActions& actionService();
};

}  // namespace game::monetization
