#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"

namespace game {

// A burst of coins out of a reward panel. The coin template is a live scene object whose own
// mover flies it off and destroys it; the four done flags mark, for the rest of the run,
// that a generator of that name has spent its template (the gift boxes' count-ups read them).
class CoinsGenerator : public engine::Behaviour {
public:
    static inline bool isCoins = false, isCoins1 = false, isDiamonds = false, isDiamonds1 = false;

    engine::Vec3 startingPosition{};
    engine::Ref<engine::GameObject> endingPosition;  // not read
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::GameObject> coin;  // the template in the scene
    engine::Template coinCopy;             // how a copy of it is made
    float speed = 5;                       // not read
    float randomDifference = 5;
    float waitInGenerate = 0.125f;
    int totalNumOfCoins = 0;
    engine::Ref<engine::GameObject> tempCoins;

    void OnEnable() override;
    void Update() override;
    void ShowCoinAnim();
    engine::RequiredRefList RequiredRefs() const override {
        return {{"coin", coin}, {"coinCopy", bool(coinCopy)}, {"parent", parent}};
    }

    const engine::MethodTable& Methods() const override;

private:
    engine::Routine CoinBurst();
};

// A coin's way to its counter: after 0.5 s it heads straight there, 0.1 world units a frame,
// and it is gone 1 s later.
class MoveCoins : public engine::Behaviour {
public:
    float speed = 10;  // not read
    engine::Ref<engine::GameObject> target;
    bool startMove = false;

    void Start() override;
    void Update() override;
    engine::RequiredRefList RequiredRefs() const override {
        return {{"target", target}};
    }

private:
    engine::Routine WaitThenMove();
};

}  // namespace game
