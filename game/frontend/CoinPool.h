#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/tween/Ease.h"

namespace game {

// A pool of coins that fly from where coins were collected to the counter; made once, when
// it wakes, and reused, so at most `maxCoins` fly at a time.
class CoinsManager : public engine::Behaviour {
public:
    engine::Template animatedCoinPrefab;
    engine::Ref<engine::GameObject> target;  // not read
    int maxCoins = 0;
    float minAnimDuration = 0, maxAnimDuration = 0;
    engine::Ease easeType = engine::Ease::Unset;
    float spread = 0;  // world units either side of the collection point
    engine::Ref<engine::GameObject> targetPosition;

    int Coins() const { return _c; }
    void SetCoins(int coins) { _c = coins; }
    int idleCoins() const { return queued_; }

    void Awake() override;
    void Animate(engine::Vec3 position, int amount);
    void AddCoins(engine::Vec3 position, int amount) { Animate(position, amount); }
    engine::RequiredRefList RequiredRefs() const override {
        return {{"animatedCoinPrefab", bool(animatedCoinPrefab)}, {"targetPosition", targetPosition}};
    }

private:
    // The idle coins, oldest first, in a ring sized once so a flight allocates nothing.
    engine::GameObject* TakeIdle();
    void ReturnIdle(engine::GameObject* coin);
    std::vector<engine::Ref<engine::GameObject>> coinsQueue;
    size_t head_ = 0;
    int queued_ = 0;
    int _c = 0;
};

// The point where coins are collected: a burst of pooled coins there, and a number shown.
class Player : public engine::Behaviour {
public:
    engine::Template coinNumPrefab;
    engine::Ref<CoinsManager> coinsManager;

    void OnEnable() override;
    void ShowCoinsAnim();
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::RequiredRefList RequiredRefs() const override {
        return {{"coinNumPrefab", bool(coinNumPrefab)}};
    }

private:
    void Collect(engine::Vec3 at, double numberFor);
};

}  // namespace game
