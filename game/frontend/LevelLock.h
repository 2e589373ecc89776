#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RequiredRef.h"
#include "engine/ui/Text.h"

namespace game {

// The coin lock on an event card (or a level button of an older screen). Its unlock key is
// its own object's name (1 = unlocked); on the hub it animates the card from lock to play.
class LevelLock : public engine::Behaviour {
public:
    int _CoinToUnlock = 100;
    engine::Ref<engine::Text> CoinsText;
    engine::Ref<engine::GameObject> NeedMoreCoinsPanle, hint_Panle;
    engine::Ref<engine::Text> textShowTextPanle;  // optional
    engine::Ref<engine::Text> TotalConis;
    // The card whose lock the offer's button buys.
    static inline engine::Ref<engine::GameObject> callBackObject;
    engine::Ref<engine::GameObject> playBtn;
    int EventNo = 0;

    void Start() override;

    void SetLock();
    void SetPalyBtn();
    void SetBtnTrue();
    void SetBtnFalse();
    void OnClick_Lock();
    void OnClick_LockDiamond();
    void PassEventNo(int no);
    void DeActivateParticles();

    // The stored unlock key as 0 or 1; anything else is damage, logged and read as 0.
    static bool Unlocked(const std::string& key);
    bool Unlocked() const { return Unlocked(gameObject()->name); }

    engine::RequiredRefList RequiredRefs() const override;
    const engine::MethodTable& Methods() const override;

private:
    int Price() const;
    bool ChargeOnce();  // false: short of coins or bought already
    void AnimateUnlock(int eventCount);
};

// Keeps the button its lock icon sits on shut; the lock opens it once bought.
class UnlockBtnsScript : public engine::Behaviour {
public:
    void OnEnable() override;
};

}  // namespace game
