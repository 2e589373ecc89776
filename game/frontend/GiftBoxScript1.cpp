/*
 * Pays a coin gift while a box animation plays. Start leads through Revealed and BoxOpens to
 * CreditStarts, partly by tween completions and partly by Invoke, whose method names are all
 * listed in Methods. CountUp then animates the bar and settles the debt. The first credit goes
 * through StoreUnstored, guarded by unstored_, so the count-up, the double reward, Continue,
 * destruction and quitting may come in any order and still pay it once.
 */
#include "game/frontend/GiftBoxScript1.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/NamedTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/GameConstants.h"
#include "game/core/RefHelpers.h"
#include "game/core/StoredCounters.h"
#include "game/core/StoredKeys.h"
#include "game/frontend/CoinPool.h"
#include "game/frontend/RewardCoins.h"
#include "game/frontend/MainSelectionScript.h"
#include "platform/Haptics.h"

namespace game {

using engine::Ease;
using engine::Prefs;
using engine::Tweens;

void GiftBoxScript1::Start() {
    instance = this;
    // With no greeting there is no tween whose completion could carry the show on, so the next
    // step is called directly.
    if (!WellComeText) return Revealed();
    WellComeText->SetLocalScale({0, 0, 0});
    // The callback holds a Ref and tests it, since the object may be gone when the tween ends; a
    // raw this would dangle.
    Tweens::Scale(*WellComeText, 1, 0.5f).SetEase(Ease::OutBack).OnComplete([self = engine::Ref<GiftBoxScript1>(this)] {
        if (self) self->Revealed();
    });
}

void GiftBoxScript1::Revealed() {
    // A negative setting becomes 0; otherwise the credit would take coins away.
    reward_ = AddCoinsAsReward < 0 ? 0 : AddCoinsAsReward;
    unstored_ = true;  // promised from here: leaving early still pays it
    if (PanleCoinsText) PanleCoinsText->text = std::to_string(reward_);
    Show(CloseBox, true);
    platform::Haptics::Vibrate(50);
    isDoubleReward = false;
    Invoke("ShowShine", 1.0);
    // Both delays count from here, so the shine shows for 2.2 s before the box opens.
    Invoke("BoxOpens", 3.2);
}

void GiftBoxScript1::ShowShine() { Show(shine, true); }
void GiftBoxScript1::HideOpenBox() { Show(OpenBox, false); }

void GiftBoxScript1::BoxOpens() {
    Show(OpenBox, true);
    Show(CloseBox, false);
    if (!CoinsPanle) return CreditStarts();
    CoinsPanle->SetLocalScale({0, 0, 0});
    Tweens::Scale(*CoinsPanle, 1, 0.1f)
        .SetDelay(0.1f)
        .SetEase(Ease::OutBack)
        .OnComplete([self = engine::Ref<GiftBoxScript1>(this)] {
            if (self) self->CreditStarts();
        });
}

void GiftBoxScript1::CreditStarts() {
    Show(shine, false);
    Show(shine1, true);
    if (CoinsPlayer) CoinsPlayer->ShowCoinsAnim();
    StartCoroutine(CountUp());
}

// Only the bar's text moves during the loop; the store is untouched until StoreUnstored. A reward
// of 500 takes 250 steps of 2, and an odd 501 leaves 1 unanimated, which ShowTotal puts right by
// reading the stored total. The loop also ends early when isCoins is set or another path has
// already stored the reward.
engine::Routine GiftBoxScript1::CountUp() {
    int shown = ReadStoredCount(keys::TotalCoins);
    int left = reward_;
    while (left >= 2 && !CoinsGenerator::isCoins && unstored_) {
        left -= 2;
        co_await engine::WaitForSeconds{0.001};
        shown = SaturatingAdd(shown, 2);
        if (CoinBarCoinText) CoinBarCoinText->text = std::to_string(shown);
    }
    PlayCoinsEffect();
    // Must come before ShowTotal, which prints what the store holds.
    StoreUnstored();
    ShowTotal();
    Invoke("CreditShown", 1.5);
}

bool GiftBoxScript1::StoreUnstored() {
    if (!unstored_) return false;
    // Cleared before the coins are added, so a later call finds nothing left to pay and returns
    // false.
    unstored_ = false;
    AddToStoredCount(keys::TotalCoins, reward_);
    // WelcomeGiftButton::Start reads this mark and hides its button when it is not 0.
    Prefs::SetInt(keys::AddWelcomeGift, 1);  // the same step as the coins
    return true;
}

void GiftBoxScript1::ShowTotal() {
    std::string total = std::to_string(Prefs::GetInt(keys::TotalCoins));
    if (CoinBarCoinText) CoinBarCoinText->text = total;
    if (CoinsAre) CoinsAre->text = total;
}

void GiftBoxScript1::PlayCoinsEffect() {
    if (CoinsAdEffectParti) CoinsAdEffectParti->Play();
}

void GiftBoxScript1::CreditShown() {
    ShowTotal();
    if (Cross) {
        Cross->SetActive(true);
        Cross->SetLocalScale({0, 0, 0});
        Tweens::Scale(*Cross, 1, 0.5f);
    }
    Show(DoubleRewardBtn, true);
}

void GiftBoxScript1::XpValueFunc() { Invoke("ShowDoubleReward", 0.7); }

void GiftBoxScript1::ShowDoubleReward() {
    Show(DoubleRewardBtn, true);
    Invoke("ShowNoThanks", 2);
}

void GiftBoxScript1::ShowNoThanks() { Show(NothanksBtn, true); }

void GiftBoxScript1::DoubleRewardFun() {
    // Once Continue has run the scene is on its way out, and a second reward would pay the gift a
    // third time.
    if (continued_ || doubled_) return engine::Log::Warning("Welcome gift: a repeated or late reward is ignored");
    doubled_ = true;
    isDoubleReward = true;
    StoreUnstored();  // the first credit, if the video came before its count-up ended
    // The second helping equals the first. From a stored 200 and a reward of 500, the first credit
    // makes 700 and this one 1200.
    int total = AddToStoredCount(keys::TotalCoins, reward_);
    engine::Log::Debug("Total Coins={}", total);
    if (auto* button = DoubleRewardBtn ? DoubleRewardBtn->GetComponent<engine::Button>() : nullptr)
        button->interactable = false;
    ShowTotal();
    // The hub keeps a coin label of its own, which ShowTotal does not touch.
    if (MainSelectionScript* hub = MainSelectionScript::Instance.Get())
        if (hub->CoinsAre) hub->CoinsAre->text = std::to_string(total);
    if (CoinsPlayer) CoinsPlayer->ShowCoinsAnim();
    Invoke("PlayCoinsEffect", 1);
    Invoke("StopButtonTweens", 0.2);
}

void GiftBoxScript1::StopButtonTweens() {
    if (DoubleRewardBtn) {
        Tweens::Pause(*DoubleRewardBtn);
        engine::NamedTween::Pause(*DoubleRewardBtn);
    }
}

void GiftBoxScript1::Continue() {
    // A second press must not load the scene again.
    if (continued_) return;
    continued_ = true;
    // Settled before the scene change is asked for, so the total is right whatever reads it next.
    StoreUnstored();
    GameConstants::ScenetoLoad = "EventSelection";
    engine().scenes().LoadScene("Loading2");
}

void GiftBoxScript1::OnDestroy() { StoreUnstored(); }

void GiftBoxScript1::OnApplicationQuit() {
    // The save is asked for only when this call stored something; if the debt was settled earlier,
    // nothing is left to do here.
    if (StoreUnstored()) Prefs::Save();
}

engine::RequiredRefList GiftBoxScript1::RequiredRefs() const {
    return {{"WellComeText", WellComeText}, {"CloseBox", CloseBox},         {"OpenBox", OpenBox},
            {"CoinsPanle", CoinsPanle},     {"PanleCoinsText", PanleCoinsText}, {"CoinBarCoinText", CoinBarCoinText},
            {"Cross", Cross},               {"DoubleRewardBtn", DoubleRewardBtn}, {"NothanksBtn", NothanksBtn},
            {"CoinsPlayer", CoinsPlayer}};
}

const engine::MethodTable& GiftBoxScript1::Methods() const {
    using G = GiftBoxScript1;
    // Built on the first call and shared by all instances. A method started by Invoke needs its
    // exact name here, so rename both together.
    static const engine::MethodTableOf<G> table{
        {"Continue", &G::Continue},
        {"DoubleRewardFun", &G::DoubleRewardFun},
        {"ShowShine", &G::ShowShine},
        {"HideOpenBox", &G::HideOpenBox},
        {"XpValueFunc", &G::XpValueFunc},
        {"GetReward", &G::GetReward},
        {"BoxOpens", &G::BoxOpens},
        {"CreditShown", &G::CreditShown},
        {"ShowDoubleReward", &G::ShowDoubleReward},
        {"ShowNoThanks", &G::ShowNoThanks},
        {"StopButtonTweens", &G::StopButtonTweens},
        {"PlayCoinsEffect", &G::PlayCoinsEffect},
    };
    return table;
}

}  // namespace game

namespace game {

void WelcomeGiftButton::Start() {
    if (engine::Prefs::GetInt(keys::AddWelcomeGift) != 0) gameObject()->SetActive(false);
}

}  // namespace game
