/*
 * Runs the reward panel after a match. Start leads to showScene and CoinBarArrived, which picks
 * the coin reward; the cards then scale in, and DiamondsCardShown starts two strands. XpGrant goes
 * on through BarStatus to the multiplier offer, while CreditRoutine stores the coins.
 * GivenDoubleReward replaces the credited amount with the multiplied one, and Continue hides the
 * panel and chooses what comes next. Most steps are joined by Invoke or tween completions, so
 * their delays decide the order in which the stored values change.
 */
#include "game/frontend/GiftBoxScript2.h"

#include <string>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/NamedTween.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConstants.h"
#include "game/core/RefHelpers.h"
#include "game/core/StoredCounters.h"
#include "game/core/StoredKeys.h"
#include "game/frontend/FrontReports.h"
#include "game/frontend/DiamondFlight.h"
#include "game/frontend/RewardFlights.h"
#include "game/frontend/XpLevelRule.h"
#include "game/monetization/MonetizationServices.h"
#include "platform/Haptics.h"

namespace game {

using engine::Ease;
using engine::Prefs;
using engine::Tweens;

namespace {
void PlaySound(const engine::Ref<engine::AudioSource>& sound) {
    if (sound) sound->Play();
}
}  // namespace

void GiftBoxScript2::OnEnable() {
    if (CoinBtn) CoinBtn->interactable = false;
    // Runs at each enabling, so reopening the panel counts again for as long as FirstCheck stays
    // 0.
    if (Prefs::GetInt(keys::FirstCheck) == 0) Prefs::SetInt(keys::EventCheck, Prefs::GetInt(keys::EventCheck) + 1);
}

// Undoes the lock set by OnEnable; without it CoinBtn would stay unusable once the panel is gone.
void GiftBoxScript2::OnDisable() {
    if (CoinBtn) CoinBtn->interactable = true;
}

void GiftBoxScript2::Start() {
    instance = this;
    MonetizationServices::Ads::ShowInterstitial("LevelComplete_Ad");
    Show(shine, false);
    if (PlayerName) PlayerName->text = Prefs::GetString(keys::MyId);
    // Written only when the key is absent, so progress from earlier matches is kept.
    if (!Prefs::HasKey("fillAmount")) Prefs::SetFloat("fillAmount", 0.0f);
    // NextBtnNewAvatarFunction later tests whether this count is even, so it must rise once per
    // panel: going from 3 to 4 makes an avatar offer possible.
    AddToStoredCount("LevelPofilePlayerd", 1);
    if (profileImge && !profilePics.empty())
        profileImge->sprite = profilePics[size_t(ChosenProfilePhotoIndex(int(profilePics.size())))];
    // The flag is static and outlives the panel, so a value left by an earlier match has to be
    // cleared before Continue reads it.
    openChestBoxs = false;
    Invoke("showScene", 0.3);
}

void GiftBoxScript2::showScene() {
    if (Bar) Tweens::LocalMoveX(*Bar, 0, 1, true).SetEase(Ease::Linear);
    // The coin bar's arrival after 1 s carries the show on; the other two tweens only bring things
    // into place.
    if (CoinBar)
        Tweens::LocalMoveX(*CoinBar, 0, 1, true).SetEase(Ease::Linear).OnComplete([self = engine::Ref<GiftBoxScript2>(this)] {
            if (self) self->CoinBarArrived();
        });
    if (KeysParentObj) Tweens::Scale(*KeysParentObj, 0.75f, 1);
    FrontReports::MainSelection("MultiPlayermode", "LevelComplete");
}

void GiftBoxScript2::CoinBarArrived() {
    Show(shine, true);
    int profileNo = Prefs::GetInt("profileNo");
    // The number must lie in 0 to 15 and also inside the picture list. With 10 pictures, 12 leaves
    // the icon as it was.
    if (profileNo <= 15 && profileNo >= 0 && size_t(profileNo) < profilePics.size() && AvatarIConOnUnlockPanel)
        AvatarIConOnUnlockPanel->sprite = profilePics[size_t(profileNo)];
    // Experience is kept in hundredths of a level, so 45 fills the bar to 0.45.
    if (fillbar) fillbar->SetFillAmount(float(Prefs::GetInt("XpAmount")) / 100.0f);
    if (LevelNo) LevelNo->text = std::to_string(Prefs::GetInt("XplevelNo"));
    RefreshCoinText();
    // Drawn once and kept: the card shows this number, CreditRoutine pays it and GivenDoubleReward
    // multiplies it.
    AddCoinsAsReward = engine().random().Range(300, 400);
    if (PanleCoinsText) PanleCoinsText->text = std::to_string(AddCoinsAsReward);
    platform::Haptics::Vibrate(50);
    isDoubleReward = false;
    Show(WinningWindow, GameConstants::winner);
    Show(LoosingWindow, !GameConstants::winner);
    Invoke("ShowPanles", 2.5);
}

// A second hop on top of the 2.5 s wait, so the cards start 3 s after the coin bar arrives.
void GiftBoxScript2::ShowPanles() { Invoke("ShowPanles1", 0.5); }

// A winner's card snaps in within 0.1 s because a key card follows it; a loser's takes 0.5 s.
void GiftBoxScript2::ShowPanles1() {
    if (!DiamondsCard) return DiamondsCardShown();
    Tweens::Scale(*DiamondsCard, 1, GameConstants::winner ? 0.1f : 0.5f)
        .SetEase(Ease::OutBack)
        .OnComplete([self = engine::Ref<GiftBoxScript2>(this)] {
            if (self) self->DiamondsCardShown();
        });
}

void GiftBoxScript2::DiamondsCardShown() {
    if (MoveCoinsSound) MoveCoinsSound->gameObject()->SetActive(true);
    PlaySound(MoveCoinsSound);
    // Shared by the three ways on: a loser, a winner without a key card, and a winner whose key
    // card has finished scaling. Each runs it once. The tween's callback takes a copy, as this
    // local is gone by the time the tween ends.
    auto grantAndCredit = [self = engine::Ref<GiftBoxScript2>(this)] {
        if (!self) return;
        self->XpGrant();
        self->StartCoroutine(self->CreditRoutine());
    };
    if (!GameConstants::winner) return grantAndCredit();
    Show(fireworkPS, true);
    if (!KeysCard) return grantAndCredit();
    Tweens::Scale(*KeysCard, 1, 0.5f).SetEase(Ease::OutBack).OnComplete([self = engine::Ref<GiftBoxScript2>(this), grantAndCredit] {
        if (self) PlaySound(self->MoveCoinsSound);
        grantAndCredit();
    });
}

void GiftBoxScript2::XpGrant() {
    // The level is read before Apply runs, so the amount follows the level the player had before
    // this grant.
    XPValue = XpLevelRule::XpFor(XpLevelRule::Panel::ContestResult, Prefs::GetInt("XplevelNo"), engine().random());
    if (XPValueText) XPValueText->text = std::to_string(XPValue);
    XpLevelRule::Grant grant = XpLevelRule::Apply(XPValue);
    isLevelUp = grant.isLevelUp;
    if (isLevelUp) {
        Show(Congratulation_Banner, true);
        Invoke("HideLevelUpBanner", 2);
        if (LevelUpTextAnimated) LevelUpTextAnimated->text = XpLevelRule::LevelUpText(grant.completedLevel);
        // Filling to the top takes 0.2 s, the same as the delay before BarStatus, which then
        // empties the bar and fills it to the new amount.
        if (fillbar) Tweens::Fill(*fillbar, 1, 0.2f);
    }
    Invoke("BarStatus", 0.2);
}

void GiftBoxScript2::BarStatus() {
    if (fillbar) {
        // After a level-up the bar restarts from empty: with a stored 30 it drops from 1 to 0 and
        // climbs to 0.3. Otherwise it moves to 0.3 from where it stands.
        if (isLevelUp) fillbar->SetFillAmount(0);
        Tweens::Fill(*fillbar, float(Prefs::GetInt("XpAmount")) / 100.0f, 0.3f);
    }
    if (XPValueText) Tweens::Scale(*XPValueText->gameObject(), 1, 0.5f);
    if (LevelNo) LevelNo->text = std::to_string(Prefs::GetInt("XplevelNo"));
    Invoke("ShowDoubleReward", 1);
}

void GiftBoxScript2::ShowDoubleReward() {
    Show(DoubleRewardBtn, true);
    Show(DoubleRewardBar, true);
    Invoke("ShowNoThanks", 2);
}

void GiftBoxScript2::ShowNoThanks() { Show(NothanksBtn, true); }

void GiftBoxScript2::HideLevelUpBanner() {
    if (!Congratulation_Banner) return;
    if (auto* animator = Congratulation_Banner->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    Congratulation_Banner->SetActive(false);
    Tweens::LocalMove(*Congratulation_Banner, {0, -300, 0}, 0.5f);
}

// The coins are stored in one step, and the bar's text follows 1.5 s later, after the flight. A
// winner's credit is due 1.1 s after the grant, just ahead of the offer button at 0.2 + 1 = 1.2 s.
// Keep that order when changing a delay, since GivenDoubleReward takes the reward back out of the
// stored total.
engine::Routine GiftBoxScript2::CreditRoutine() {
    if (GameConstants::winner) {
        if (keyGenrator) keyGenrator->ShowKeysTOBoxAnimChestPanel();
        co_await engine::WaitForSeconds{1.1};
    }
    if (diamondsGenrater) {
        diamondsGenrater->gameObject()->SetActive(true);
        diamondsGenrater->PlayDiamondsAnim();
    }
    AddToStoredCount(keys::TotalCoins, AddCoinsAsReward);
    co_await engine::WaitForSeconds{1.5};
    RefreshCoinText();
}

void GiftBoxScript2::RefreshCoinText() {
    if (CoinBarCoinText) CoinBarCoinText->text = std::to_string(Prefs::GetInt(keys::TotalCoins));
}

void GiftBoxScript2::GivenDoubleReward() {
    if (doubleRewardGiven_) return;
    doubleRewardGiven_ = true;
    if (Arrow)
        if (auto* collider = Arrow->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
    isDoubleReward = true;
    // Takes out the plain reward first, so that the multiplied one replaces it. With 1000 stored,
    // a reward of 350 and a multiplier of 3, 650 is left and 1050 is added, making 1700; without
    // this step the total would be 2050.
    int coins = SaturatingAdd(ReadStoredCount(keys::TotalCoins), -AddCoinsAsReward);
    // A video watched before the needle touched a segment keeps the reward as it was.
    AddCoinsAsReward = SaturatingMul(AddCoinsAsReward, EffectiveMultiplier(MultipleReward));
    Prefs::SetInt(keys::TotalCoins, SaturatingAdd(coins, AddCoinsAsReward));
    // The decline button now serves as the continue button. It shows at once, without waiting for
    // ShowNoThanks, and is resized because the new sprite may have other dimensions.
    if (NothanksBtn) {
        NothanksBtn->SetActive(true);
        NothanksBtn->SetLocalScale({0.7f, 0.7f, 0.5f});
        if (auto* image = NothanksBtn->GetComponent<engine::Image>()) {
            image->sprite = ContinueBtnSprite;
            image->SetNativeSize();
        }
        NothanksBtn->SetLocalScale({0.7f, 0.7f, 0.5f});
    }
    RefreshCoinText();
    StartCoroutine(DoubleRewardRoutine());
    if (DoubleRewardBtn)
        if (auto* button = DoubleRewardBtn->GetComponent<engine::Button>()) button->interactable = false;
    Invoke("StopTween", 0.2);
}

engine::Routine GiftBoxScript2::DoubleRewardRoutine() {
    co_await engine::WaitForSeconds{0.001};
    if (diamondsGenrater) diamondsGenrater->PlayDiamondsAnim();
    RefreshCoinText();
    co_await engine::WaitForSeconds{1};
    if (CoinsAddPartiEffect) CoinsAddPartiEffect->Play();
}

// The button's pulse is a named-argument tween: both fronts stop.
void GiftBoxScript2::StopTween() {
    if (!DoubleRewardBtn) return;
    Tweens::Pause(*DoubleRewardBtn);
    engine::NamedTween::Pause(*DoubleRewardBtn);
}

void GiftBoxScript2::Continue() {
    // After a double reward this field holds the multiplied amount, so the running sum counts 1050
    // in place of 350.
    AddToStoredCount("EarnedCoinsMulti", AddCoinsAsReward);
    Show(fireworkPS, false);
    if (!fireworks.empty()) Show(fireworks.front(), false);
    // Scaled to nothing and not deactivated: the object stays active for the delayed scene load,
    // and ITemsUnlockScript::NextBtn still calls back into it.
    gameObject()->SetLocalScale({0, 0, 0});
    Show(NothanksBtn, false);
    Show(DoubleRewardBtn, false);
    Show(DoubleRewardBar, false);
    if (openChestBoxs) {
        Show(Treasure_Hunt, true);
        return;
    }
    // A finished item leaves about 0.99 behind, and the next one must start from 0, while 0.66 is
    // kept. This has to precede the item panel, which reads the value as soon as it is enabled.
    if (Prefs::GetFloat("fillAmount") > 0.9f) Prefs::SetFloat("fillAmount", 0.0f);
    // The item offer has priority over the avatar offer: a status of 9 still opens it, 10 goes on
    // to the avatar check.
    if (Prefs::GetInt("LevelStatus") < 10) {
        Show(UnlockItemPanel, true);
        return;
    }
    NextBtnNewAvatarFunction();
}

void GiftBoxScript2::NextBtnNewAvatarFunction() {
    // A count of 4 with profile 15 gets the offer; a count of 5, or profile 16, goes straight to
    // the scene load.
    if (!OffersAvatar(Prefs::GetInt("LevelPofilePlayerd"), Prefs::GetInt("profileNo"))) return EventSelectionLoad();
    Show(UnlockAvatarPanel, true);
}

void GiftBoxScript2::EventSelectionLoad() {
    GameConstants::ScenetoLoad = "EventSelection";
    Invoke("LoadLoading2", 0.1);
}

void GiftBoxScript2::LoadLoading2() { engine().scenes().LoadScene("Loading2"); }

void GiftBoxScript2::ShowFireWorks() {
    if (!fireworks.empty()) Show(fireworks.front(), true);
}

void GiftBoxScript2::DiffrenceAdd() {
    if (!CoinsPanle) return;
    Tweens::Scale(*CoinsPanle, 0.5f, 0.1f).SetEase(Ease::OutBack).OnComplete([self = engine::Ref<GiftBoxScript2>(this)] {
        if (!self) return;
        PlaySound(self->MoveCoinsSound);
        Show(self->shine1, true);
        self->XpGrant();
        self->StartCoroutine(self->CreditRoutine());
        // The inner callback needs its own copy of self, since the outer one may be destroyed
        // before this tween ends.
        Tweens::Scale(*self->CoinsPanle, 1.4f, 0.05f).OnComplete([self] {
            if (self && self->TotalCoinsBar) Tweens::Scale(*self->TotalCoinsBar, 1, 0.5f);
        });
    });
}

void GiftBoxScript2::ClaimAvatarFunction() {
    // Without this guard a repeated reward would raise the profile number twice and skip a
    // picture.
    if (avatarClaimed_) return;
    avatarClaimed_ = true;
    Prefs::SetInt(keys::PicTrue, 1);
    int profileNo = Prefs::GetInt("profileNo") + 1;
    Prefs::SetInt("profileNo", profileNo);
    Prefs::SetInt(keys::PicNo, profileNo);
    Show(WatchVideoAdText, false);
    Show(CrossBtnNewAvater, false);
    Show(NewAvatarWatchVideoBtn, false);
    Show(CongratulationTextpanel, true);
    Show(NewAvaTarNextBtn, true);
}

const engine::MethodTable& GiftBoxScript2::Methods() const {
    using G = GiftBoxScript2;
    // The names passed to Invoke in this class are all listed here, next to the public actions; a
    // renamed step needs its entry and its Invoke changed together.
    static const engine::MethodTableOf<G> table{
        {"Continue", &G::Continue},
        {"NextBtnNewAvatarFunction", &G::NextBtnNewAvatarFunction},
        {"EventSelectionLoad", &G::EventSelectionLoad},
        {"ShowFireWorks", &G::ShowFireWorks},
        {"DiffrenceAdd", &G::DiffrenceAdd},
        {"GivenDoubleReward", &G::GivenDoubleReward},
        {"ClaimAvatarFunction", &G::ClaimAvatarFunction},
        {"showScene", &G::showScene},
        {"ShowPanles", &G::ShowPanles},
        {"ShowPanles1", &G::ShowPanles1},
        {"BarStatus", &G::BarStatus},
        {"ShowDoubleReward", &G::ShowDoubleReward},
        {"ShowNoThanks", &G::ShowNoThanks},
        {"HideLevelUpBanner", &G::HideLevelUpBanner},
        {"StopTween", &G::StopTween},
        {"LoadLoading2", &G::LoadLoading2},
    };
    return table;
}

}  // namespace game
