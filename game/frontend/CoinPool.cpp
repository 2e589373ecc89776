/*
 * Keeps a fixed set of coins in a ring and flies them from a collection point to the counter.
 * Awake fills the ring, Animate takes coins out, and each landing puts its coin back and raises
 * the count. Player supplies the collection points, either from its own position or from a coin it
 * touches, and also shows a short-lived number there.
 */
#include "game/frontend/CoinPool.h"

#include <climits>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/VisualCopy.h"
#include "game/core/WorldUnits.h"

namespace game {

void CoinsManager::Awake() {
    // A negative maxCoins gives an empty ring, and the loop below then creates nothing.
    coinsQueue.assign(size_t(std::max(maxCoins, 0)), {});
    head_ = 0;
    queued_ = 0;
    if (!animatedCoinPrefab) return engine::Log::Error("The coin pool '{}' has no coin template", gameObject()->name);
    for (int i = 0; i < maxCoins; ++i) {
        engine::GameObject* coin = engine().Instantiate(animatedCoinPrefab, gameObject());
        if (!coin) continue;
        coin->SetActive(false);
        ReturnIdle(coin);
    }
}

// Takes the oldest idle coin. Entries whose object was destroyed are dropped on the way, so the
// pool shrinks by them; null means no coin is idle.
engine::GameObject* CoinsManager::TakeIdle() {
    while (queued_ > 0) {
        engine::GameObject* coin = coinsQueue[head_].Get();
        head_ = (head_ + 1) % coinsQueue.size();
        --queued_;
        if (coin) return coin;
    }
    return nullptr;
}

void CoinsManager::ReturnIdle(engine::GameObject* coin) {
    // The empty test also keeps the modulo below from dividing by zero.
    if (coinsQueue.empty() || size_t(queued_) >= coinsQueue.size()) return;
    // The free slot lies queued_ places after the head and wraps round: in a ring of 5 with head 3
    // and 4 queued, it is slot 2.
    coinsQueue[(head_ + size_t(queued_)) % coinsQueue.size()] = coin;
    ++queued_;
}

void CoinsManager::Animate(engine::Vec3 position, int amount) {
    auto& random = engine().random();
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* coin = TakeIdle();
        // With no idle coin left the rest of the burst is skipped: 7 asked for with 4 idle makes 4
        // flights.
        if (!coin) continue;
        coin->SetActive(true);
        coin->SetPosition({position.x + WorldUnits::ToPixels(random.Range(-spread, spread)), position.y, position.z});
        if (!targetPosition) {
            ReturnIdle(coin);
            continue;
        }
        engine::Tweens::Move(*coin, targetPosition->position(), random.Range(minAnimDuration, maxAnimDuration))
            .SetEase(easeType)
            .OnComplete([self = engine::Ref<CoinsManager>(this), coin = engine::Ref<engine::GameObject>(coin)] {
                // The pool or the coin may be destroyed during the flight, so both are held by Ref
                // and tested on landing.
                if (!self || !coin) return;
                coin->SetActive(false);
                self->ReturnIdle(coin.Get());
                if (self->_c < INT_MAX) ++self->_c;
            });
    }
}

void Player::OnEnable() {
    coinsManager = engine().FindObjectOfType<CoinsManager>(true);
    if (!coinsManager) engine::Log::Error("'{}' finds no coin pool in its scene", gameObject()->name);
}

void Player::ShowCoinsAnim() { Collect(gameObject()->position(), 0.5); }

void Player::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* coin = other.gameObject();
    if (coin->tag != "coin") return;
    // The position is read before the coin is destroyed, because the burst and the number both
    // start from it.
    engine::Vec3 at = coin->position();
    engine().Destroy(coin);
    Collect(at, 1);
}

// The number does not depend on the pool: it appears even when no coin can fly, and is destroyed
// after numberFor seconds.
void Player::Collect(engine::Vec3 at, double numberFor) {
    if (coinsManager) coinsManager->Animate(at, 7);
    if (!coinNumPrefab) return;
    if (engine::GameObject* number = CopyTemplateAt(coinNumPrefab, at, gameObject()->parent()))
        engine().Destroy(number, numberFor);
}

}  // namespace game
