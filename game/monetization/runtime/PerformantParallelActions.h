#pragma once
#include <string>
#include <vector>

#include "game/monetization/runtime/ITickable.h"

namespace game::monetization {

// Runs each action once after a real-time delay, measured on the engine's monotonic
// stopwatch (so it runs on while the time scale is 0). Main thread only.
class PerformantParallelActions final : public IDelayedActionService {
public:
    PerformantParallelActions() { _delayedActions.reserve(8); }

    void AddAction(Action action, float delay, const std::string& actionName) override;
    // Walks from the last entry down, so actions may add entries (examined next frame). A due
    // entry leaves the schedule before it runs; one that throws is logged and reported.
    void Tick() override;

    size_t pendingCount() const { return _delayedActions.size(); }
    void Clear() { _delayedActions.clear(); }

private:
    struct ActionData {
        Action action;
        float delay;
        std::string actionName;
        double startedAt;  // stopwatch seconds when the entry was made
    };
    std::vector<ActionData> _delayedActions;
};

}  // namespace game::monetization
