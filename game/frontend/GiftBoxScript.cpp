/*
 * Pays out a gift of coins and diamonds and grants XP, with the show around it. Start fixes the
 * amounts; OpenTheBox, CoinsCardShown and DiamondsCardShown follow one another through tween
 * callbacks, and the last starts XpGrant and the Credit coroutine. Payment and display are
 * separate: each amount has an unstored flag that lets the first credit be paid once, whether by
 * Credit, DoubleRewardFun, Continue, destruction or quitting. DoubleRewardFun pays a second time
 * on top, and Continue books the earned coins and loads the next scene. PaintFinishButton brings
 * up the gift box object.
 */
#include "game/frontend/GiftBoxScript.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/GameConstants.h"
#include "game/core/RefHelpers.h"
#include "game/core/StoredCounters.h"
#include "game/core/StoredKeys.h"
#include "game/frontend/CoinPool.h"
#include "game/frontend/RewardCoins.h"
#include "engine/tween/NamedTween.h"
#include "game/frontend/EffectPulses.h"
#include "game/frontend/XpLevelRule.h"
#include "platform/Haptics.h"

namespace game {

using engine::Ease;
using engine::Prefs;
using engine::Tweens;

namespace {
constexpr std::string_view kTotalDiamond = "TotalDiamond";

void SetText(const engine::Ref<engine::Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}
void PlaySound(const engine::Ref<engine::AudioSource>& sound) {
    if (sound) sound->Play();
}
}  // namespace

std::string GiftBoxScript::LevelUpText(int completedLevel) {
    return "Congratulation you have completed level: " + std::to_string(completedLevel);
}

void GiftBoxScript::Start() {
    if (profileImge && !profilePics.empty())
        profileImge->sprite = profilePics[size_t(ChosenProfilePhotoIndex(int(profilePics.size())))];
    if (fillbar) fillbar->SetFillAmount(float(Prefs::GetInt("XpAmount")) / 100.0f);
    SetText(LevelNo, Prefs::GetInt("XplevelNo"));
    ShowTotals();
    int level = ReadStoredCount("XplevelNo");
    // A draw of 120 at level 3 promises 360 coins; the multiplication saturates instead of
    // overflowing.
    AddCoinsAsReward = SaturatingMul(engine().random().Range(100, 150), level);
    bool bothEvents = Prefs::GetInt(keys::isFlowerCardHasValue) == 1 && Prefs::GetInt(keys::isInvetationCardHasValue) == 1;
    AddDiamondAdReward = bothEvents ? 150 : 100;
    SetText(PanleCoinsText, AddCoinsAsReward);
    SetText(PanleDiamondText, AddDiamondAdReward);
    coinsUnstored_ = diamondsUnstored_ = true;  // promised from here: leaving early still pays
    Show(CloseBox, true);
    platform::Haptics::Vibrate(50);
    isDoubleReward = false;
    Invoke("OpenTheBox", 1.1);
}

void GiftBoxScript::OpenTheBox() {
    Show(OpenBox, true);
    Show(CloseBox, false);
    // A missing card skips its animation but not the chain, since Credit starts only at the
    // chain's end.
    if (!CoinsPanle) return CoinsCardShown();
    // The callbacks run later, when this behaviour may be gone, so they hold a Ref and test it
    // before use; the card is tested again for the same reason.
    Tweens::Scale(*CoinsPanle, 1, 0.5f).SetEase(Ease::OutBack).OnComplete([self = engine::Ref<GiftBoxScript>(this)] {
        if (!self) return;
        PlaySound(self->MoveCoinsSound);
        if (!self->CoinsPanle) return self->CoinsCardShown();
        Tweens::LocalJump(*self->CoinsPanle, {-221, -63, 0}, 50, 1, 0.3f).SetEase(Ease::Linear).OnComplete([self] {
            if (self) self->CoinsCardShown();
        });
    });
}

void GiftBoxScript::CoinsCardShown() {
    if (!DiamondPanle) return DiamondsCardShown();
    Tweens::Scale(*DiamondPanle, 1, 0.5f).SetEase(Ease::OutBack).OnComplete([self = engine::Ref<GiftBoxScript>(this)] {
        if (!self) return;
        PlaySound(self->MoveCoinsSound);
        if (!self->DiamondPanle) return self->DiamondsCardShown();
        Tweens::LocalJump(*self->DiamondPanle, {209, -57, 0}, 50, 1, 0.3f).SetEase(Ease::Linear).OnComplete([self] {
            if (self) self->DiamondsCardShown();
        });
    });
}

void GiftBoxScript::DiamondsCardShown() {
    Show(OpenBox, false);
    if (CoinsBackPanel) Tweens::Scale(*CoinsBackPanel, 1, 0.5f);
    if (DiamondsBackPanel) Tweens::Scale(*DiamondsBackPanel, 1, 0.5f);
    XpGrant();
    StartCoroutine(Credit());
}

// XpFor is asked with the level as stored before Apply runs. BarStatus later rereads the stored XP
// and level rather than using the grant, so it has to come after Apply.
void GiftBoxScript::XpGrant() {
    XPValue = XpLevelRule::XpFor(XpLevelRule::Panel::SingleModeGift, Prefs::GetInt("XplevelNo"), engine().random());
    SetText(XPValueText, XPValue);
    XpLevelRule::Grant grant = XpLevelRule::Apply(XPValue);
    isLevelUp = grant.isLevelUp;
    if (isLevelUp) {
        if (LevelUpTextAnimated) LevelUpTextAnimated->text = LevelUpText(grant.completedLevel);
        if (Congratulation_Banner) {
            Congratulation_Banner->SetActive(true);
            Congratulation_Banner->SetLocalScale({0, 0, 0});
            Tweens::Scale(*Congratulation_Banner, 1, 0.5f);
            Invoke("HideLevelUpBanner", 2.5);
        }
    }
    Invoke("BarStatus", 0.2);
}

void GiftBoxScript::HideLevelUpBanner() {
    if (Congratulation_Banner) Tweens::Scale(*Congratulation_Banner, 0, 0.1f);
}

void GiftBoxScript::BarStatus() {
    if (fillbar) Tweens::Fill(*fillbar, float(Prefs::GetInt("XpAmount")) / 100.0f, 0.3f);
    SetText(LevelNo, Prefs::GetInt("XplevelNo"));
    // The double offer comes 5 s after the bar update and the decline button 2 s after that.
    Invoke("ShowDoubleReward", 5);
}

void GiftBoxScript::ShowDoubleReward() {
    Show(DoubleRewardBtn, true);
    Invoke("ShowNoThanks", 2);
}

void GiftBoxScript::ShowNoThanks() { Show(NothanksBtn, true); }

// Display only: it moves the text by 2 each step and stores nothing. An amount of 125 gives 62
// steps and stops 124 above `from`, so callers finish with ShowTotals. `spent` is a reference so
// that a change made during a wait ends the loop early; it has to refer to something that outlives
// the coroutine, as the static flags passed here do.
engine::Routine GiftBoxScript::CountUp(engine::Ref<engine::Text> text, int from, int amount, const bool& spent) {
    int shown = from;
    for (int left = amount; left >= 2 && !spent; left -= 2) {
        co_await engine::WaitForSeconds{0.001};
        shown = SaturatingAdd(shown, 2);
        if (text) text->text = std::to_string(shown);
    }
}

// Each balance is stored after its count-up, and ShowTotals then replaces the counted text with
// the stored figure. The diamonds wait 1.5 s after the coins; leaving in that gap is covered by
// the unstored flags.
engine::Routine GiftBoxScript::Credit() {
    Show(CoinsGenraterCanvace, true);
    Show(CoinsGenrateOb, true);
    co_await CountUp(CoinBarCoinText, ReadStoredCount(keys::TotalCoins), AddCoinsAsReward, CoinsGenerator::isCoins);
    StoreCoins();
    ShowTotals();
    co_await engine::WaitForSeconds{1.5};
    Show(DiamondGenraterCanvace, true);
    Show(DiamondGenrateOb, true);
    co_await CountUp(DiamondBarDiamondText, ReadStoredCount(kTotalDiamond), AddDiamondAdReward, CoinsGenerator::isDiamonds);
    StoreDiamonds();
    ShowTotals();
}

// The flag drops before the balance is raised, and a second call returns false without paying.
// That lets the ways out of the screen call this without knowing how far Credit has got.
bool GiftBoxScript::StoreCoins() {
    if (!coinsUnstored_) return false;
    coinsUnstored_ = false;
    AddToStoredCount(keys::TotalCoins, AddCoinsAsReward);
    return true;
}

bool GiftBoxScript::StoreDiamonds() {
    if (!diamondsUnstored_) return false;
    diamondsUnstored_ = false;
    AddToStoredCount(kTotalDiamond, AddDiamondAdReward);
    return true;
}

void GiftBoxScript::ShowTotals() {
    SetText(CoinBarCoinText, Prefs::GetInt(keys::TotalCoins));
    SetText(DiamondBarDiamondText, Prefs::GetInt(kTotalDiamond));
}

// Accepted once, and not after Continue. With 1000 coins stored, a reward of 300 and the first
// credit still open, StoreCoins brings 1300, `coinsBefore` takes that, and the second credit makes
// 1600; the text then counts from 1300.
void GiftBoxScript::DoubleRewardFun() {
    if (continued_ || doubled_) return engine::Log::Warning("Gift box: a repeated or late reward is ignored");
    doubled_ = true;
    if (NothanksBtn) {
        NothanksBtn->SetActive(true);
        NothanksBtn->SetLocalScale({0.6f, 0.6f, 0.6f});
        if (auto* image = NothanksBtn->GetComponent<engine::Image>()) image->sprite = ContinueBtnSprite;
    }
    for (auto* flight : {&CoinsGenraterCanvace, &CoinsGenrateOb, &DiamondGenraterCanvace, &DiamondGenrateOb})
        Show(*flight, false);
    isDoubleReward = true;
    StoreCoins();  // the first credit, when the video came before its count-up ended
    StoreDiamonds();
    int coinsBefore = Prefs::GetInt(keys::TotalCoins), diamondsBefore = Prefs::GetInt(kTotalDiamond);
    AddToStoredCount(keys::TotalCoins, AddCoinsAsReward);
    AddToStoredCount(kTotalDiamond, AddDiamondAdReward);
    if (DoubleRewardBtn) {
        if (auto* button = DoubleRewardBtn->GetComponent<engine::Button>()) button->interactable = false;
        if (auto* pulse = DoubleRewardBtn->GetComponent<ScaleObject>()) engine().Destroy(pulse);
    }
    SetText(PanleCoinsText, SaturatingMul(AddCoinsAsReward, 2));
    SetText(PanleDiamondText, SaturatingMul(AddDiamondAdReward, 2));
    // Stops a Credit still counting, which would otherwise write to the same texts as
    // SecondCredit; it has to come before the new coroutine starts.
    StopAllCoroutines();
    StartCoroutine(SecondCredit(coinsBefore, diamondsBefore));
    Invoke("StopLoopingTweens", 0.2);
}

// Only shows the doubling: both balances were already raised, so leaving midway loses nothing.
engine::Routine GiftBoxScript::SecondCredit(int coinsBefore, int diamondsBefore) {
    for (auto* flight : {&CoinsGenraterCanvace1, &CoinsGenrateOb1, &DiamondGenraterCanvace1, &DiamondGenrateOb1})
        Show(*flight, true);
    co_await CountUp(CoinBarCoinText, coinsBefore, AddCoinsAsReward, CoinsGenerator::isCoins1);
    ShowTotals();
    co_await engine::WaitForSeconds{1.5};
    co_await CountUp(DiamondBarDiamondText, diamondsBefore, AddDiamondAdReward, CoinsGenerator::isDiamonds1);
    ShowTotals();
}

void GiftBoxScript::StopLoopingTweens() {
    // Every looping effect on the screen is a named pulse.
    engine::NamedTween::PauseAll();
}

// Settles what is still unpaid before leaving. `credited` goes to a separate earned total and is
// twice the reward after a doubling, so 300 becomes 600. The "Starvane" scene loads
// "MainSelection" directly; others go through "Loading2", with ScenetoLoad set before that load is
// asked for.
void GiftBoxScript::Continue() {
    if (continued_) return;
    continued_ = true;
    StoreCoins();
    StoreDiamonds();
    int credited = isDoubleReward ? SaturatingMul(AddCoinsAsReward, 2) : AddCoinsAsReward;
    bool starvane = engine().scenes().activeSceneName() == "Starvane";
    AddToStoredCount(starvane ? keys::EarnedCoins : std::string_view("EarnedCoinsMulti"), credited);
    if (starvane) {
        engine().scenes().LoadScene("MainSelection");
        return;
    }
    GameConstants::ScenetoLoad = "MainSelection";
    engine().scenes().LoadScene("Loading2");
}

void GiftBoxScript::OnDestroy() {
    StoreCoins();
    StoreDiamonds();
}

void GiftBoxScript::OnApplicationQuit() {
    bool stored = StoreCoins();
    // StoreDiamonds stands first so that it runs even when `stored` is already true; swapped, the
    // short circuit would skip the diamonds. Preferences are saved only if something was paid
    // here.
    if (StoreDiamonds() || stored) Prefs::Save();
}

engine::RequiredRefList GiftBoxScript::RequiredRefs() const {
    return {{"CloseBox", CloseBox},
            {"OpenBox", OpenBox},
            {"CoinsPanle", CoinsPanle},
            {"DiamondPanle", DiamondPanle},
            {"CoinBarCoinText", CoinBarCoinText},
            {"DiamondBarDiamondText", DiamondBarDiamondText},
            {"DoubleRewardBtn", DoubleRewardBtn},
            {"NothanksBtn", NothanksBtn}};
}

const engine::MethodTable& GiftBoxScript::Methods() const {
    using G = GiftBoxScript;
    static const engine::MethodTableOf<G> table{
        {"DoubleRewardFun", &G::DoubleRewardFun},
        {"Continue", &G::Continue},
        {"GetReward", &G::GetReward},
        {"OpenTheBox", &G::OpenTheBox},
        {"HideLevelUpBanner", &G::HideLevelUpBanner},
        {"BarStatus", &G::BarStatus},
        {"ShowDoubleReward", &G::ShowDoubleReward},
        {"ShowNoThanks", &G::ShowNoThanks},
        {"StopLoopingTweens", &G::StopLoopingTweens},
    };
    return table;
}

}  // namespace game

namespace game {

void PaintFinishButton::Start() {
    if (usedThisRun) gameObject()->SetActive(false);
}

// The flag is set before the box is shown and a second call returns at once, so the box is not
// brought up twice.
void PaintFinishButton::Finish() {
    if (usedThisRun) return;
    usedThisRun = true;
    gameObject()->SetActive(false);
    if (giftBox) giftBox->SetActive(true);
}

const engine::MethodTable& PaintFinishButton::Methods() const {
    static const engine::MethodTableOf<PaintFinishButton> table{{"Finish", &PaintFinishButton::Finish}};
    return table;
}

}  // namespace game
