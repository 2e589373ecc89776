/*
 * Pays coin rewards into the stored total and brings the panel's texts up to date. The flat and
 * tab-based grants change the store at once and leave the display to Refresh, which runs a moment
 * later, starts the diamond flight and rewrites the texts from the store. The doubled reward takes
 * another path: it pays directly, shows its own amount and schedules no Refresh.
 */
#include "game/frontend/AddCoinsAsReward.h"

#include <string>

#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"
#include "game/core/StoredKeys.h"
#include "game/frontend/MainSelectionScript.h"
#include "game/frontend/RewardFlights.h"

namespace game {

void AddCoinsAsReward::ShowTotal() {
    const std::string total = TwoDigits(engine::Prefs::GetInt(keys::TotalCoins));
    for (auto* text : {CoinsBarCoinText.Get(), RewardPanelCoins.Get(), txt.Get()})
        if (text) text->text = total;
}

// Re-arms the double for this showing. The texts are read from the store again, but txt is left as
// it was.
void AddCoinsAsReward::OnEnable() {
    doubled_ = false;
    const std::string total = TwoDigits(engine::Prefs::GetInt(keys::TotalCoins));
    if (CoinsBarCoinText) CoinsBarCoinText->text = total;
    if (RewardPanelCoins) RewardPanelCoins->text = total;
}

void AddCoinsAsReward::Grant(int coins, double refreshAfter) {
    AddToIntKey(keys::TotalCoins, coins);
    // The store already holds the new total when Refresh reads it. Refresh is named by string, so
    // a rename must also change this line and the entry in Methods().
    Invoke("Refresh", refreshAfter);
}

void AddCoinsAsReward::AddCoinsReward() { Grant(kGrant, 0.1); }
void AddCoinsAsReward::CoinsAdd() { Grant(kGrant, 0.1); }
void AddCoinsAsReward::CoinsAddOnMainMenu() { Grant(kGrant, 0.1); }

void AddCoinsAsReward::DoubleREward() {
    // One double per showing: a second reward event of the same video pays nothing.
    if (doubled_) return engine::Log::Warning("The score was doubled already; the reward is ignored");
    doubled_ = true;
    const int doubled = 2 * GameConstants::Scoring;
    AddToIntKey(keys::TotalCoins, doubled);
    // txt shows the amount just paid, not the total: with Scoring at 50 it reads 100. A later
    // Refresh overwrites it with the total.
    if (txt) txt->text = std::to_string(doubled);
}

// Pays by tab: a TabCounter of 3 gives 60 coins, and 0 gives none but still plays the Refresh.
void AddCoinsAsReward::AddCoinsProgressReward() { Grant(20 * GameConstants::TabCounter, 0.2); }

void AddCoinsAsReward::HideChestPanel() {
    if (ShowingBoxOpening) ShowingBoxOpening->SetActive(false);
}

void AddCoinsAsReward::Refresh() {
    if (PathFollow* diamonds = DiamondsGenrator.Get()) {
        diamonds->gameObject()->SetActive(true);
        diamonds->PlayDiamondsAnim();
    }
    ShowTotal();
}

const engine::MethodTable& AddCoinsAsReward::Methods() const {
    using A = AddCoinsAsReward;
    static const engine::MethodTableOf<A> table{
        {"AddCoinsReward", &A::AddCoinsReward},
        {"CoinsAdd", &A::CoinsAdd},
        {"CoinsAddOnMainMenu", &A::CoinsAddOnMainMenu},
        {"DoubleREward", &A::DoubleREward},
        {"AddCoinsProgressReward", &A::AddCoinsProgressReward},
        {"HideChestPanel", &A::HideChestPanel},
        {"Refresh", &A::Refresh},
    };
    return table;
}

}  // namespace game
