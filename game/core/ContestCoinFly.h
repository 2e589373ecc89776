#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game {

class GameManager;

// The coin fly after a coin purchase: coins land around the coin counter, then fly on to the
// screen's coin target (the bought item's button) and are gone 1.2 s after they were made.
class CoinsGeneratorCustom : public engine::Behaviour {
public:
    static inline engine::Ref<CoinsGeneratorCustom> Instance;  // nothing reads it

    engine::Ref<GameManager> gamecotroler;
    engine::Vec3 startingPosition{};
    engine::Ref<engine::GameObject> parent;
    engine::Template coin;
    float randomDifference = 5, randomDifferencey = 5;
    float waitInGenerate = 0;
    int totalNumOfCoins = 0;
    engine::Ref<engine::GameObject> tempCoins;
    engine::Ease ease = engine::Ease::Unset;
    int timefactor = 0;
    float speed = 5;                                            // not read
    engine::Ref<engine::ParticleSystem> CoinsParitcleEffect;  // not read

    void Start() override { Instance = this; }
    void ShowCoinAnim();
    engine::Routine InstentiateCoins();
    void ShowMovingValue();
    void ShowEffect() {}

    // The coins' target for the event in play: a decoration scene's bar, else the contest's.
    engine::GameObject* CoinTarget() const;

    engine::RequiredRefList RequiredRefs() const override {
        return {{"gamecotroler", gamecotroler}, {"parent", parent}, {"coin", bool(coin)}};
    }

    const engine::MethodTable& Methods() const override;
};

// Added to every coin copy: after 0.4 s it heads for its target, re-aimed every frame.
class MoveCoinsCustom : public engine::Behaviour {
public:
    float speed = 10;  // not read
    engine::Ref<engine::GameObject> target;
    bool startMove = false;
    float rand1 = 0, rand2 = 0;  // not read

    void Start() override;
    void Update() override;

private:
    engine::Routine WaitThenMove();
    engine::Tween aim_;
};

}  // namespace game
