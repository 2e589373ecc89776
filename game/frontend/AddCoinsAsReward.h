#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Text.h"

namespace game {

class PathFollow;

// Coin grants bound to buttons (most behind a rewarded video) and the not-enough-coins
// panel's close.
class AddCoinsAsReward : public engine::Behaviour {
public:
    static constexpr int kGrant = 100;

    engine::Ref<engine::Text> CoinsBarCoinText;
    engine::Ref<engine::Text> RewardPanelCoins, txt;  // may be absent
    engine::Ref<PathFollow> DiamondsGenrator;
    engine::Ref<engine::GameObject> ShowingBoxOpening;
    engine::Ref<engine::AudioSource> CoinSound;

    void OnEnable() override;

    void AddCoinsReward();
    void CoinsAdd();
    void CoinsAddOnMainMenu();
    void DoubleREward();
    void AddCoinsProgressReward();
    void HideChestPanel();
    void Refresh();

    const engine::MethodTable& Methods() const override;

private:
    void Grant(int coins, double refreshAfter);
    bool doubled_ = false;
    void ShowTotal();
};

}  // namespace game
