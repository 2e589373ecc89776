/*
 * Places a copy of the coin chest at a given point and sends its children to the target one after
 * another. A coroutine paces the flights, and a second one per coin hides it on arrival; the chest
 * copy is destroyed at the end. Objects are held by Ref across the waits and tested again before
 * use, since they may be gone by then.
 */
#include "game/frontend/ChestCoins.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/VisualCopy.h"
#include "game/core/WorldUnits.h"

namespace game {

void CoinsChestBox::playAnimationOfCoins(engine::GameObject* position) {
    if (!position || !coinsAnimationPrefeb) return engine::Log::Error("The coin chest has no place or no template");
    engine::GameObject* chest = CopyTemplateAt(coinsAnimationPrefeb, position->position(), position);
    if (!chest) return;
    chest->SetLocalScale({1, 1, 1});
    StartCoroutine(FlyCoins(chest, TargetPosition));
}

engine::Routine CoinsChestBox::FlyCoins(engine::Ref<engine::GameObject> chest, engine::Ref<engine::GameObject> target) {
    co_await engine::WaitForSeconds{0.5};
    if (!chest || !target) co_return;
    chest->SetParent(target.Get(), true);
    // Copies the list of children, because the loop below pauses between coins and the chest's own
    // list could change meanwhile.
    std::vector<engine::Ref<engine::GameObject>> coins(chest->children().begin(), chest->children().end());
    auto& random = engine().random();
    for (auto& coin : coins) {
        if (coin && target) {
            coin->SetActive(true);
            float d = random.Range(0.6f, 0.8f);
            // A jump of no height is a straight move.
            engine::Tweens::Jump(*coin, target->position(), WorldUnits::ToPixels(0.0001f), 0, d);
            // Uses the same d as the flight, so the coin disappears as it reaches the target.
            StartCoroutine(HideAfter(coin, d));
        }
        co_await engine::WaitForSeconds{random.Range(0.05f, 0.2f)};
    }
    // The last coin flies for at most 0.8 s, while at least 0.05 s plus this second pass before
    // the chest goes, so no flight is cut short.
    co_await engine::WaitForSeconds{1};
    if (chest) engine().Destroy(chest.Get());
}

engine::Routine CoinsChestBox::HideAfter(engine::Ref<engine::GameObject> coin, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (coin) coin->SetActive(false);
}

}  // namespace game
