#include "game/core/ContestFlights.h"

#include "engine/Log.h"
#include "game/core/GameConstants.h"
#include "game/monetization/MonetizationServices.h"

namespace game {

void KeysGenerator2::ShowScoreAdding() {
    if (monetization::MonetizationServices::Ads::SetLowEndDevices || !GameConstants::isToGiveNumber) return;
    engine::Log::Debug("score flight requested");
}

engine::Routine CoinsGeneratorCustom::InstentiateCoins() {
    for (int i = 0; i < totalNumOfCoins; ++i) co_await engine::WaitForSeconds{waitInGenerate};
}

}  // namespace game
