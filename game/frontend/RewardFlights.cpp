/*
 * Finds where the diamonds fly to and hides key images that the held keys do not reach.
 */
#include "game/frontend/RewardFlights.h"

#include "engine/Log.h"
#include "game/frontend/ChestKeys.h"
#include "game/frontend/GiftBoxScript2.h"

namespace game {

engine::GameObject* KeysGenerator::DiamondsEnd() const {
    engine::GameObject* bar = GiftBoxScript2::instance ? GiftBoxScript2::instance->CoinBar.Get() : nullptr;
    // GetChild(2) needs three children; without them the caller gets null.
    if (!bar || bar->childCount() < 3) {
        engine::Log::Error("The reward panel's coin bar has no third child for the diamonds");
        return nullptr;
    }
    return bar->GetChild(2);
}

void KeysChecking::OnEnable() {
    // With KeyNum 2, one held key hides the image and two leave it showing.
    if (HeldChestKeys() < KeyNum) gameObject()->SetActive(false);
}

}  // namespace game
