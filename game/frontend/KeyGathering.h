#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"

namespace game {

// Keys scattered around a point, then gathered to a target: made when the object shows.
class CoinsGeneratorKeys : public engine::Behaviour {
public:
    engine::Vec3 startingPosition{};
    engine::Ref<engine::GameObject> endingPosition;  // not read
    engine::Ref<engine::GameObject> parent;
    engine::Template coin;  // carries a MoveCoinskeys
    float speed = 5, randomDifference = 5;  // not read
    float waitInGenerate = 0.125f;
    int totalNumOfCoins = 0;
    bool IsDiamondsHavetoMove = false;  // not read
    std::vector<engine::Ref<engine::GameObject>> tempCoins;  // not used
    engine::Ref<engine::GameObject> tempCoin;

    void OnEnable() override;
    engine::RequiredRefList RequiredRefs() const override {
        return {{"coin", bool(coin)}, {"parent", parent}};
    }

private:
    engine::Routine Scatter();
};

// A gathered key: hidden for 1.2 s, then shown and, 0.4 s after, sent to its target.
class MoveCoinskeys : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    bool startMove = false;

    void OnEnable() override;
    void Update() override;
    void StartMoving();
    engine::RequiredRefList RequiredRefs() const override {
        return {{"target", target}};
    }

    const engine::MethodTable& Methods() const override;

private:
    engine::Routine WaitThenMove();
};

}  // namespace game
