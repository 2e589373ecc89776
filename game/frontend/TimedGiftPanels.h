#pragma once
// The welcome-back gift and the gift-box opening: an opening sequence, then claim buttons
// that switch on the panel's coin burst and close it 5 s later.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Text.h"

namespace game {

class DayControler;
class TimerControl1;

// On a panel's coin burst: credits the amount it shows to "TotalCoins" when it comes on,
// once per amount given, and refreshes the hub's coin text.
class GiftCoinCredit : public engine::Behaviour {
public:
    int amount = 0;  // set by the panel before switching the burst on

    void OnEnable() override;
};

// Shows the burst with `amount` coins on it (0: just the burst).
void ShowCoinBurst(const engine::Ref<engine::GameObject>& burst, int amount);
void RefreshHubCoins();

class GiftOpenObj : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> GifOpen, GifBurst;
    engine::Ref<engine::Animator> GiftBox;
    engine::Ref<engine::GameObject> Gift_Give;
    engine::Ref<engine::GameObject> AfterTime_Items, BeforeTime_Items, CoinGen, TimerTxt;
    engine::Ref<TimerControl1> _TimerControl1;  // not read
    int GiftCoins = 100;  // scene-set: the coins the opened gift shows and pays

    void OnEnable() override;
    void ClaimBefore();
    void CollectClick();
    void Claim2X();

    engine::RequiredRefList RequiredRefs() const override;
    const engine::MethodTable& Methods() const override;

private:
    engine::Routine Opening();
    void Close(int coins);
    void HidePanel();
    bool claimed_ = false;  // one claim per opening
};

class WelcomeBack : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> GifOpen, GifBurst;
    engine::Ref<engine::Animator> GiftBox;
    engine::Ref<engine::GameObject> Gift_Give;
    engine::Ref<engine::GameObject> CoinGen;
    int GemCount = 0;
    engine::Ref<engine::Text> GemTxt;
    engine::Ref<DayControler> _DayControler;
    engine::Ref<engine::GameObject> AllBtns;

    void OnEnable() override;
    void Start() override;
    void CollectClick();
    void Claim2X();

    engine::RequiredRefList RequiredRefs() const override;
    const engine::MethodTable& Methods() const override;

private:
    engine::Routine Opening();
    void Close(int coins);
    void HidePanel();
    bool claimed_ = false;  // one claim per opening
};

}  // namespace game
