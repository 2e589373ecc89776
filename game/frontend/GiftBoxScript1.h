#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RequiredRef.h"
#include "engine/Routine.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace game {

class Player;

// The hub's welcome gift: a box opens, its coins count up into the bar, a video doubles
// them, and the hub reloads through the loader. Paid once per install.
class GiftBoxScript1 : public engine::Behaviour {
public:
    static inline engine::Ref<GiftBoxScript1> instance;
    int AddCoinsAsReward = 500;
    bool isDoubleReward = false;

    engine::Ref<engine::GameObject> WellComeText, CloseBox, OpenBox, CoinsPanle;
    engine::Ref<engine::Text> PanleCoinsText, CoinBarCoinText, CoinsAre;
    engine::Ref<engine::GameObject> shine, shine1, Cross, DoubleRewardBtn, NothanksBtn;
    engine::Ref<engine::ParticleSystem> CoinsAdEffectParti;
    engine::Ref<Player> CoinsPlayer;

    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    void Continue();
    void DoubleRewardFun();
    void ShowShine();
    void HideOpenBox();
    void XpValueFunc();
    void GetReward() {}

    engine::RequiredRefList RequiredRefs() const override;
    const engine::MethodTable& Methods() const override;

private:
    void Revealed();
    void BoxOpens();
    void CreditStarts();
    void CreditShown();
    void ShowDoubleReward();
    void ShowNoThanks();
    void StopButtonTweens();
    void PlayCoinsEffect();
    void ShowTotal();
    // Stores the coins not stored yet, with the gift's paid mark; false when none were left.
    bool StoreUnstored();
    engine::Routine CountUp();

    int reward_ = 0;
    bool unstored_ = false;  // the gift's coins, promised but not yet in the store
    bool doubled_ = false;
    bool continued_ = false;
};

}  // namespace game

namespace game {

// The hub's gift button: there while the welcome gift is unpaid.
class WelcomeGiftButton : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace game
