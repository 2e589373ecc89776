#include "game/monetization/runtime/ThreadDispatcher.h"

namespace game::monetization {

CustomDispatcher& ThreadDispatcher::dispatcher() {
    static CustomDispatcher instance;  // lives for the whole process
    return instance;
}

}  // namespace game::monetization
