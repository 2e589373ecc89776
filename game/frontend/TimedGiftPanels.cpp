/*
 * Plays the opening of the gift panels and pays their coins. Each panel's routine times the box,
 * the sounds and the gift, then shows the claim items; a claim goes through Close, which hands the
 * amount to the coin burst. The burst does the paying: its credit component adds the amount to the
 * stored total as the object is switched on, then has the hub's text refreshed. claimed_ allows
 * one payment per opening, and enabling the panel clears it.
 */
#include "game/frontend/TimedGiftPanels.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "game/core/StoredCounters.h"
#include "game/core/StoredKeys.h"
#include "game/frontend/MainSelectionScript.h"
#include "game/frontend/TimerControls.h"

namespace game {

namespace {
using engine::Tweens;

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

void Play(const engine::Ref<engine::AudioSource>& source) {
    if (auto* s = source.Get()) s->Play();
}

void Trigger(const engine::Ref<engine::Animator>& animator, const char* name) {
    if (auto* a = animator.Get()) a->SetTrigger(name);
}

void GrowGift(const engine::Ref<engine::GameObject>& gift) {
    if (auto* g = gift.Get()) Tweens::Scale(*g, 1.5f, 0.3f);
}
}  // namespace

void RefreshHubCoins() {
    if (auto* hub = MainSelectionScript::Instance.Get())
        if (auto* text = hub->CoinsAre.Get()) text->text = TwoDigits(engine::Prefs::GetInt(keys::TotalCoins));
}

void GiftCoinCredit::OnEnable() {
    if (amount <= 0) return;
    const int paid = amount;
    // Cleared before paying, so switching the same burst on again pays nothing until ShowCoinBurst
    // sets a new amount.
    amount = 0;
    AddToStoredCount(keys::TotalCoins, paid);
    RefreshHubCoins();
}

void ShowCoinBurst(const engine::Ref<engine::GameObject>& burst, int amount) {
    auto* go = burst.Get();
    if (!go) return;
    // The amount has to be in place before the object comes on, because the credit is paid in
    // OnEnable.
    if (auto* credit = go->GetComponent<GiftCoinCredit>()) credit->amount = amount;
    go->SetActive(false);  // a burst already showing plays, and pays, again
    go->SetActive(true);
}

// GiftOpenObj ----------------------------------------------------------------------------

void GiftOpenObj::OnEnable() {
    claimed_ = false;
    SetShown(AfterTime_Items, false);
    SetShown(BeforeTime_Items, false);
    // GrowGift later enlarges the gift from this zero scale, so each opening starts with it
    // hidden.
    if (auto* g = Gift_Give.Get()) g->SetLocalScale({0, 0, 0});
    if (auto* a = GiftBox.Get()) a->Rebind();
    SetShown(CoinGen, false);
}

void GiftOpenObj::ClaimBefore() {
    SetShown(AfterTime_Items, false);
    SetShown(BeforeTime_Items, false);
    SetShown(TimerTxt, false);
    Trigger(GiftBox, "GifOpen");
    StartCoroutine(Opening());
}

// Counted from the claim, the box sound comes at 0.5 s, the burst at 1.2 s, the gift at 1.4 s and
// the items at 1.8 s, just after the 0.3 s growth has ended.
engine::Routine GiftOpenObj::Opening() {
    co_await engine::WaitForSeconds{0.5f};
    Trigger(GiftBox, "GifOpen");
    SetShown(TimerTxt, false);
    Play(GifOpen);
    co_await engine::WaitForSeconds{0.7f};
    Play(GifBurst);
    co_await engine::WaitForSeconds{0.2f};
    GrowGift(Gift_Give);
    co_await engine::WaitForSeconds{0.4f};
    SetShown(AfterTime_Items, true);
}

void GiftOpenObj::CollectClick() { Close(GiftCoins); }
// A granted video pays twice what Collect pays.
void GiftOpenObj::Claim2X() { Close(SaturatingMul(GiftCoins, 2)); }

void GiftOpenObj::Close(int coins) {
    // Collect and the doubled claim share this flag, so the first of them wins: with GiftCoins at
    // 100 the opening pays 100 or 200, not both.
    if (claimed_) return;
    claimed_ = true;
    ShowCoinBurst(CoinGen, coins);
    SetShown(AfterTime_Items, false);
    SetShown(BeforeTime_Items, false);
    Invoke("HidePanel", 5);
}

void GiftOpenObj::HidePanel() { gameObject()->SetActive(false); }

engine::RequiredRefList GiftOpenObj::RequiredRefs() const {
    return {{"GifOpen", GifOpen},   {"GifBurst", GifBurst},   {"GiftBox", GiftBox},
            {"Gift_Give", Gift_Give}, {"AfterTime_Items", AfterTime_Items}, {"BeforeTime_Items", BeforeTime_Items},
            {"CoinGen", CoinGen},   {"TimerTxt", TimerTxt}};
}

const engine::MethodTable& GiftOpenObj::Methods() const {
    static const engine::MethodTableOf<GiftOpenObj> table{
        {"ClaimBefore", &GiftOpenObj::ClaimBefore},
        {"CollectClick", &GiftOpenObj::CollectClick},
        {"Claim2X", &GiftOpenObj::Claim2X},
        {"HidePanel", &GiftOpenObj::HidePanel},
    };
    return table;
}

// WelcomeBack ----------------------------------------------------------------------------

namespace {
constexpr std::string_view kWelcomeCounter = keys::WelcomeCounter;

int ReadWelcomeCounter() {
    // A missing key reads as 1; a stored 0 or negative number is logged and counted as 1, so the
    // gift is at least 50 coins.
    const int counter = engine::Prefs::GetInt(kWelcomeCounter, 1);
    if (counter >= 1) return counter;
    engine::Log::Error("WelcomeBack: \"WelcomeCounter\" holds {}; reading it as 1", counter);
    return 1;
}
}  // namespace

void WelcomeBack::OnEnable() {
    claimed_ = false;
    if (!engine::Prefs::HasKey(kWelcomeCounter)) engine::Prefs::SetInt(kWelcomeCounter, 1);
    SetShown(AllBtns, false);
    // Fixed at opening, so the text and the payment agree: counter 1 gives 50, counter 3 gives
    // 150.
    GemCount = SaturatingMul(ReadWelcomeCounter(), 50);
    if (auto* t = GemTxt.Get()) t->text = std::to_string(GemCount);
    StartCoroutine(Opening());
}

void WelcomeBack::Start() { Tweens::Scale(*gameObject(), 1, 0.2f); }

// The growth starts at 1.9 s and lasts 0.3 s, so the buttons appear at 2.22 s, right after it.
engine::Routine WelcomeBack::Opening() {
    co_await engine::WaitForSeconds{1};
    Trigger(GiftBox, "GifOpen");
    Play(GifOpen);
    co_await engine::WaitForSeconds{0.7f};
    Play(GifBurst);
    co_await engine::WaitForSeconds{0.2f};
    GrowGift(Gift_Give);
    co_await engine::WaitForSeconds{0.32f};
    SetShown(AllBtns, true);
}

void WelcomeBack::CollectClick() { Close(GemCount); }
// A granted video pays twice what Collect pays.
void WelcomeBack::Claim2X() { Close(SaturatingMul(GemCount, 2)); }

void WelcomeBack::Close(int coins) {
    if (claimed_) return;
    claimed_ = true;
    ShowCoinBurst(CoinGen, coins);
    // Only a claim raises the counter, which makes the next gift 50 larger; a panel left unclaimed
    // offers the same amount again.
    engine::Prefs::SetInt(kWelcomeCounter, SaturatingAdd(ReadWelcomeCounter(), 1));
    SetShown(AllBtns, false);
    // Stamps the day countdown afresh, so its wait runs from this claim.
    if (auto* day = _DayControler.Get()) day->ResetTimer();
    Invoke("HidePanel", 5);
}

void WelcomeBack::HidePanel() { gameObject()->SetActive(false); }

engine::RequiredRefList WelcomeBack::RequiredRefs() const {
    return {{"GifOpen", GifOpen}, {"GifBurst", GifBurst}, {"GiftBox", GiftBox}, {"Gift_Give", Gift_Give},
            {"CoinGen", CoinGen}, {"GemTxt", GemTxt},     {"_DayControler", _DayControler}, {"AllBtns", AllBtns}};
}

const engine::MethodTable& WelcomeBack::Methods() const {
    static const engine::MethodTableOf<WelcomeBack> table{
        {"CollectClick", &WelcomeBack::CollectClick},
        {"Claim2X", &WelcomeBack::Claim2X},
        {"HidePanel", &WelcomeBack::HidePanel},
    };
    return table;
}

}  // namespace game
