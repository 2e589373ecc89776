#include "game/monetization/runtime/DelayedActionManager.h"

namespace game::monetization {

PerformantParallelActions& DelayedActionManager::actionService() {
    static PerformantParallelActions instance;  // lives for the whole process
    return instance;
}

}  // namespace game::monetization
