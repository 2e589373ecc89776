#pragma once
#include "engine/Behaviour.h"

namespace game {

// The coin lock on an event card, as far as the hub reads it: the price.
class LevelLock : public engine::Behaviour {
public:
    int _CoinToUnlock = 100;
    int EventNo = 0;
};

}  // namespace game
