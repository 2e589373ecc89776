#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

class GameManager;

// The contest's score flight, as far as the screen calls it: the flight runs only off
// low-end devices, and the low-end switch is always on. The flights themselves come with
// the fly animations.
class KeysGenerator2 : public engine::Behaviour {
public:
    engine::Ref<GameManager> gamecontroler;
    engine::Ref<engine::GameObject> Score;  // the label that carries the item's points
    int totalNumofScore = 0;

    void ShowScoreAdding();
};

// The coin fly after a coin purchase (its copies and moves come with the fly animations).
class CoinsGeneratorCustom : public engine::Behaviour {
public:
    engine::Ref<GameManager> gamecotroler;
    int totalNumOfCoins = 0;
    float waitInGenerate = 0;

    engine::Routine InstentiateCoins();
};

}  // namespace game
