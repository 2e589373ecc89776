#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

// The reward flights as far as the gift boxes need them: the done flags the count-ups read,
// and flights that only count their plays.
class CoinsGenerator : public engine::Behaviour {
public:
    // Set once a flight has spent its template; never cleared in a run.
    static inline bool isCoins = false, isCoins1 = false, isDiamonds = false, isDiamonds1 = false;
    int totalNumOfCoins = 10;
    int bursts = 0;

    void OnEnable() override { ShowCoinAnim(); }
    void ShowCoinAnim() { ++bursts; }
};

// The scene's pool of flying coins.
class CoinsManager : public engine::Behaviour {
public:
    int maxCoins = 0;
    int _c = 0;
    int Coins() const { return _c; }
};

// Plays the pooled coin flight where coins are collected.
class Player : public engine::Behaviour {
public:
    engine::Ref<CoinsManager> coinsManager;
    int plays = 0;

    void OnEnable() override {
        if (!coinsManager) coinsManager = engine().FindObjectOfType<CoinsManager>();
    }
    void ShowCoinsAnim() { ++plays; }
};

}  // namespace game
