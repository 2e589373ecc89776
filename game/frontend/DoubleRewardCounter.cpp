/*
 * Picks a coin base at Start, previews it times the current multiplier, and pays the product once.
 * ShowMultiplier only remembers and displays; AddRewad changes the stored total and then turns the
 * panel to its continue look. Start has to come first, since the base is 0 until then.
 */
#include "game/frontend/DoubleRewardCounter.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "game/core/StoredKeys.h"
#include "game/frontend/GiftBoxScript2.h"
#include "game/frontend/LevelCompleteForMinigames.h"

namespace game {

using engine::Prefs;

void DoubleRewardCounter::Start() {
    if (CoinBarCoinText) CoinBarCoinText->text = std::to_string(Prefs::GetInt(keys::TotalCoins));
    instance = this;
    AddCoinsAsReward = engine().random().Range(100, 200);
}

void DoubleRewardCounter::ShowMultiplier(int m) {
    MultipleReward = m;
    if (RewardedValue) RewardedValue->text = " " + std::to_string(AddCoinsAsReward * m);
}

void DoubleRewardCounter::AddRewad() {
    if (rewarded_) return engine::Log::Debug("The level-complete bonus is paid already");
    // Set before anything is paid, because the base is multiplied in place: 150 at an effective 3
    // becomes 450, and a second pass would make it 1350.
    rewarded_ = true;
    // A video watched before the needle met a segment pays the base, as on the contest panel.
    AddCoinsAsReward *= GiftBoxScript2::EffectiveMultiplier(MultipleReward);
    const int coins = AddToIntKey(keys::TotalCoins, AddCoinsAsReward);
    if (CoinBarCoinText) CoinBarCoinText->text = std::to_string(coins);
    if (RewardBtn) RewardBtn->interactable = false;
    // The coins are stored by now, so a missing panel costs the player only the changed look.
    LevelCompleteForMinigames* shown = panel.Get();
    if (!shown) return engine::Log::Error("The level-complete bonus has no panel for its Next");
    shown->TakeContinueLook();
}

const engine::MethodTable& DoubleRewardCounter::Methods() const {
    static const engine::MethodTableOf<DoubleRewardCounter> table{{"AddRewad", &DoubleRewardCounter::AddRewad}};
    return table;
}

}  // namespace game
