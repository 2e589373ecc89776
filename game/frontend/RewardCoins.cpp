/*
 * Spawns a burst of coin copies and steers single coins to a target. CoinBurst makes the copies
 * one by one, while CoinsGenerator::Update watches for the scene template to disappear, then sets
 * the matching static flags and switches the generator off. MoveCoins works separately: its
 * routine sets startMove after a delay, and only then does its Update move the object.
 */
#include "game/frontend/RewardCoins.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/core/WorldUnits.h"

namespace game {

using engine::Tweens;
using engine::Vec3;

// Each enabling starts a new burst, and ShowCoinAnim adds another without stopping one already
// running.
void CoinsGenerator::OnEnable() { StartCoroutine(CoinBurst()); }
void CoinsGenerator::ShowCoinAnim() { StartCoroutine(CoinBurst()); }

engine::Routine CoinsGenerator::CoinBurst() {
    for (int i = 0; i < totalNumOfCoins; ++i) {
        // The wait comes first, so even the first coin is late by one interval: 8 coins at 0.125 s
        // take 1 s.
        co_await engine::WaitForSeconds{waitInGenerate};
        // Tested after every wait because the template can vanish in the middle of a burst; the
        // remaining passes then spawn nothing.
        if (!coin || !coinCopy) continue;
        engine::GameObject* copy = engine().Instantiate(coinCopy, parent.Get());
        if (!copy) continue;
        tempCoins = copy;
        Tweens::Scale(*copy, 0.88f, 0.2f).SetEase(engine::Ease::OutBack);
        auto& random = engine().random();
        // Each axis is drawn separately around startingPosition: x = 100 with a difference of 5
        // lands between 95 and 105.
        Vec3 to{startingPosition.x + random.Range(-randomDifference, randomDifference),
                startingPosition.y + random.Range(-randomDifference, randomDifference), 0};
        Tweens::LocalJump(*copy, to, 1, 1, 0.5f).SetEase(engine::Ease::OutBack);
    }
}

void CoinsGenerator::Update() {
    const std::string& name = gameObject()->name;
    // True when the flag is still unset, the object has the wanted name and the template is gone.
    // The flag comes in by value, so each caller sets the static one itself.
    auto spent = [&](bool flag, const char* wanted) { return !flag && name == wanted && !coin; };
    if (spent(isCoins, "CoinsGenerator")) {
        isCoins = true;
        gameObject()->SetActive(false);
    }
    // A spent diamond generator marks three flags in one pass.
    if (spent(isDiamonds, "DiamondGenerator")) {
        isDiamonds = true;
        gameObject()->SetActive(false);
    }
    if (spent(isCoins1, "DiamondGenerator")) {
        isCoins1 = true;
        gameObject()->SetActive(false);
    }
    if (spent(isDiamonds1, "DiamondGenerator")) {
        isDiamonds1 = true;
        gameObject()->SetActive(false);
    }
}

const engine::MethodTable& CoinsGenerator::Methods() const {
    static const engine::MethodTableOf<CoinsGenerator> table{{"ShowCoinAnim", &CoinsGenerator::ShowCoinAnim}};
    return table;
}

void MoveCoins::Start() { StartCoroutine(WaitThenMove()); }

engine::Routine MoveCoins::WaitThenMove() {
    co_await engine::WaitForSeconds{0.5};
    startMove = true;
    // The second is counted from the start of the move, whether or not the target is reached.
    engine().Destroy(gameObject(), 1);
}

void MoveCoins::Update() {
    if (!startMove || !target) return;
    // The step is per frame, as the coin was drawn: a faster frame rate flies it faster.
    const float step = WorldUnits::ToPixels(0.1f);
    Vec3 here = gameObject()->position();
    Vec3 there = target->position();
    there.z = 0;
    Vec3 way = there - here;
    float distance = way.Magnitude();
    // Within one step the coin lands exactly on the target, which prevents overshooting and a
    // division by a zero distance. With a step of 10 and a distance of 40 it covers a quarter of
    // the way.
    gameObject()->SetPosition(distance < step ? there : here + way * (step / distance));
}

}  // namespace game
