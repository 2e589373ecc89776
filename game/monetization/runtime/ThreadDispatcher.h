#pragma once
#include "game/monetization/runtime/CustomDispatcher.h"

namespace game::monetization {

// The services' main-thread dispatcher, one for the process.
//   ThreadDispatcher::Enqueue([] { AdsManager::ShowAppOpen(); });   // from any thread
class ThreadDispatcher {
public:
    static void Enqueue(Action action) { dispatcher().Enqueue(std::move(action)); }
    static ITickable& GetTickable() { return dispatcher(); }
    static void DiscardQueued() { dispatcher().DiscardQueued(); }

private:
    static CustomDispatcher& dispatcher();
};

}  // namespace game::monetization
