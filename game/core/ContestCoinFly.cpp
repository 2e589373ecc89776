#include "game/core/ContestCoinFly.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/UIControler.h"
#include "game/minigames/bouquet/Bouquetdecoration.h"
#include "game/minigames/cake/cakeDecorationScript.h"
#include "game/minigames/invitation/invitationCartScript.h"

namespace game {

using engine::Tweens;

void CoinsGeneratorCustom::ShowCoinAnim() { StartCoroutine(InstentiateCoins()); }

engine::GameObject* CoinsGeneratorCustom::CoinTarget() const {
    const std::string& event = GameConstants::EventName;
    if (event == "Bouquet") return Bouquetdecoration::Instance ? Bouquetdecoration::Instance->CoinBarPos.Get() : nullptr;
    if (event == "Cake") return cakeDecorationScript::ins ? cakeDecorationScript::ins->CoinBarPos.Get() : nullptr;
    if (event == "Invitadion") return invitationCartScript::Instance ? invitationCartScript::Instance->CoinBarPos.Get() : nullptr;
    UIControler* screen = gamecotroler ? gamecotroler->uIControler.Get() : nullptr;
    return screen ? screen->CoinBarPos.Get() : nullptr;
}

engine::Routine CoinsGeneratorCustom::InstentiateCoins() {
    for (int i = 0; i < totalNumOfCoins; ++i) {
        co_await engine::WaitForSeconds{waitInGenerate};
        if (!coin) continue;
        engine::GameObject* copy = engine().Instantiate(coin, parent.Get());
        if (!copy) continue;
        tempCoins = copy;
        copy->SetActive(true);
        auto& mover = copy->AddComponent<MoveCoinsCustom>();
        mover.speed = 2000;
        mover.target = CoinTarget();
        Tweens::Scale(*copy, 1, 0.2f).SetEase(engine::Ease::Linear);
        auto& random = engine().random();
        engine::Vec3 to{startingPosition.x + random.Range(-randomDifference, randomDifference),
                        startingPosition.y + random.Range(-randomDifferencey, randomDifferencey), 0};
        if (timefactor <= 0) copy->SetLocalPosition(to);  // no time to move: it is there at once
        else Tweens::LocalMove(*copy, to, float(timefactor)).SetEase(ease);
    }
    Invoke("ShowMovingValue", 0.5);
    Invoke("ShowEffect", 0.6);
}

void CoinsGeneratorCustom::ShowMovingValue() { GameConstants::startMoving = true; }

const engine::MethodTable& CoinsGeneratorCustom::Methods() const {
    using C = CoinsGeneratorCustom;
    static const engine::MethodTableOf<C> table{
        {"ShowCoinAnim", &C::ShowCoinAnim},
        {"ShowMovingValue", &C::ShowMovingValue},
        {"ShowEffect", &C::ShowEffect},
    };
    return table;
}

void MoveCoinsCustom::Start() { StartCoroutine(WaitThenMove()); }

engine::Routine MoveCoinsCustom::WaitThenMove() {
    co_await engine::WaitForSeconds{0.4};
    // The landing move gives way: left running under the re-aimed flight, it would hold the
    // coin back by the counter until its last moment.
    Tweens::Kill(*gameObject());
    Tweens::Scale(*gameObject(), 0.9f, 0.1f);
    startMove = true;
    engine().Destroy(gameObject(), 0.8);
    GameConstants::startMoving = false;
}

void MoveCoinsCustom::Update() {
    if (!startMove || !target) return;
    // Re-aimed every frame at where the target is now; the newest aim is the one that counts,
    // so the one before is let go rather than left running under it.
    engine::Vec3 there = target->position();
    aim_.Kill();
    aim_ = Tweens::Move(*gameObject(), {there.x, there.y, 0}, 0.5f).SetEase(engine::Ease::OutBack);
}

}  // namespace game
