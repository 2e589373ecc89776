/*
 * Runs a timed gift and the card pick that pays it out. Claimed_Controller1 waits on a stored
 * countdown, then marks the gift ready and enables its button. winAprice deals random prizes,
 * accepts one pick, credits it at most once and, on closing, restarts the countdown through
 * Claimed_Controller1::instance. Preferences carry the wait across sessions, while picked_,
 * rewarded_ and closed_ gate the steps of one panel.
 */
#include "game/frontend/PrizeGift.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/StoredCounters.h"
#include "game/core/StoredKeys.h"
#include "game/frontend/MainSelectionScript.h"
#include "game/frontend/RewardFlights.h"
#include "game/frontend/TimedGiftPanels.h"
#include "game/frontend/TimerControls.h"

namespace game {

namespace {
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

template <class T>
void SetComponentEnabled(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get())
        if (auto* c = g->GetComponent<T>()) c->SetEnabled(on);
}
}  // namespace

// Claimed_Controller1 --------------------------------------------------------------------

void Claimed_Controller1::Start() {
    instance = this;
    EnsureIntKey(keys::GiftBoxReward, 0);
    Begin(true);
}

void Claimed_Controller1::Begin(bool askWaitLoad) {
    // A stored 1 means the wait has already ended, so the gift shows as claimable without a new
    // countdown.
    if (engine::Prefs::GetInt(keys::GiftBoxReward) == 1) return ShowClaimable();
    warned_ = false;
    // TimeStart marks a running countdown. While it is 1 the old stamp is kept, so a relaunch
    // continues the same wait; only 0 stamps the present moment.
    if (engine::Prefs::GetInt(keys::TimeStart) == 0) {
        StoreCountdownStampOfNow(StampKey());
        engine::Prefs::SetInt(keys::TimeStart, 1);
    }
    // The previous loop is stopped first, so two loops never write the same timer text.
    if (check_) StopCoroutine(check_);
    check_ = StartCoroutine(Check());
    if (askWaitLoad) Invoke("waitLoad", 0.5);
    ShowWaiting();
}

void Claimed_Controller1::ShowWaiting() {
    SetComponentEnabled<engine::Button>(SpinnerBtn, false);
    SetShown(WarningIcon, false);
    SetShown(shine, false);
    SetShown(Timer, true);
}

void Claimed_Controller1::ShowClaimable() {
    SetComponentEnabled<engine::Button>(SpinnerBtn, true);
    SetShown(WarningIcon, true);
    SetShown(shine, true);
    SetShown(Timer, false);
}

engine::Routine Claimed_Controller1::Check() {
    for (;;) {
        // The first test comes a frame late, after Begin has called ShowWaiting. An already
        // expired countdown can then switch to the claimable look without being overwritten.
        co_await engine::NextFrame{};
        tempRemain = GetRemainingTimeInSeconds();
        if (tempRemain <= 0) break;
        CountdownText(tempRemain, textBuffer_);
        // The label is assigned only when its text differs, which spares it a rewrite on frames
        // where the countdown reads the same.
        if (auto* t = timerText.Get(); t && t->text != textBuffer_) t->text = textBuffer_;
    }
    engine::Log::Error("remaining time <= 0");
    ShowClaimable();
    SetComponentEnabled<engine::Animator>(SpinnerBtn, false);
    // Storing the result lets the next Begin go straight to ShowClaimable.
    engine::Prefs::SetInt(keys::GiftBoxReward, 1);
}

int Claimed_Controller1::GetRemainingTimeInSeconds() {
    const std::string key = StampKey();
    // Check calls this every frame, so warned_ limits the warning to one per countdown; Begin
    // clears it.
    if (!engine::Prefs::HasKey(key) && !warned_) {
        warned_ = true;
        engine::Log::Warning("The countdown stamp under '{}' is missing; the gift counts as claimable", key);
    }
    const Countdown c = EvaluateStoredCountdown(key, TotalTimeInHours, warned_);
    RemaingTime = c.remaining;
    return c.result;
}

std::string Claimed_Controller1::TempMethod(int seconds) { return CountdownText(seconds); }

// Clears the stored flags without touching the display or starting a loop. StartTimerAgain must
// follow, and not precede it: with GiftBoxReward still 1, Begin would show the gift as claimable
// and set no new stamp.
void Claimed_Controller1::ResetTime() {
    engine::Prefs::SetInt(keys::GiftBoxReward, 0);
    engine::Prefs::SetInt(keys::TimeStart, 0);
    RemaingTime = 24;
    TotalTimeInHours = 24;
}

void Claimed_Controller1::StartTimerAgain() { Begin(false); }

void Claimed_Controller1::waitLoad() {
    if (auto* t = timerText.Get()) t->gameObject()->SetActive(true);
}

void Claimed_Controller1::OnChechCross() {
    if (auto* p = coinpart.Get()) p->Play();
    engine::Prefs::SetInt(keys::Start2, 1);
    gameObject()->SetActive(false);
}

engine::RequiredRefList Claimed_Controller1::RequiredRefs() const {
    return {{"timerText", timerText}, {"SpinnerBtn", SpinnerBtn}, {"WarningIcon", WarningIcon},
            {"shine", shine},         {"Timer", Timer},           {"coinpart", coinpart}};
}

const engine::MethodTable& Claimed_Controller1::Methods() const {
    static const engine::MethodTableOf<Claimed_Controller1> table{
        {"waitLoad", &Claimed_Controller1::waitLoad},
        {"OnChechCross", &Claimed_Controller1::OnChechCross},
        {"ResetTime", &Claimed_Controller1::ResetTime},
        {"StartTimerAgain", &Claimed_Controller1::StartTimerAgain},
    };
    return table;
}

// winAprice ------------------------------------------------------------------------------

void winAprice::Start() {
    count = 0;
    if (auto* t = TotalDiamonds.Get()) t->text = std::to_string(engine::Prefs::GetInt(keys::TotalCoins));
    // The deal comes about 3.5 seconds after Start: 2 here and 1.5 in Shaffling. The names given
    // to Invoke match entries in Methods(), so a renamed method needs both changed.
    Invoke("Shaffling", 2);
}

void winAprice::Shaffling() { Invoke("MoveCardsDoZeroPosition", 1.5); }

void winAprice::MoveCardsDoZeroPosition() {
    const int cards = int(cardsdata.size() < 9 ? cardsdata.size() : 9);
    if (count < cards && int(rewrdsValue.size()) < cards - count)
        engine::Log::Error("winAprice: the prize pool holds {} values for {} cards; dealing what it has",
                           rewrdsValue.size(), cards - count);
    auto& random = engine::Engine::Current().random();
    // Each drawn value is erased from the pool, so it is dealt once; equal prizes appear only if
    // the pool repeats them. With nine cards and five values, cards 0 to 4 are filled and count
    // stops at 5, which keeps cards 5 to 8 from being picked.
    for (; count < cards && !rewrdsValue.empty(); ++count) {
        const int pick = random.Range(0, int(rewrdsValue.size()));
        CardsData& card = cardsdata[size_t(count)];
        card.Reward = rewrdsValue[size_t(pick)];
        if (auto* t = card.RewardText.Get()) t->text = std::to_string(card.Reward);
        rewrdsValue.erase(rewrdsValue.begin() + pick);
    }
}

void winAprice::PreparRewardForPlayer(int value) {
    if (value < 0 || value > 8 || size_t(value) >= cardsdata.size()) {
        engine::Log::Error("winAprice: there is no card {}", value);
        return;
    }
    // A card not dealt yet holds no prize: the pick waits for the deal.
    if (value >= count || picked_) return;
    // The first accepted tap is final: the flag blocks later calls, and the card buttons are
    // disabled as well.
    picked_ = true;
    for (CardsData& card : cardsdata) SetComponentEnabled<engine::Button>(card.QCards, false);
    CardsData& chosen = cardsdata[size_t(value)];
    SetComponentEnabled<engine::Image>(chosen.QCards, false);
    tempReward = value;
    if (auto* t = RewardShowOnBtnText.Get()) t->text = "Get " + std::to_string(chosen.Reward);
    if (auto* face = chosen.priceCards.Get())
        engine::Tweens::Scale(*face, 1, 0.6f).OnComplete([self = engine::Ref<winAprice>(this)] {
            if (auto* s = self.Get()) s->ShowVideoButton();
        });
    else ShowVideoButton();
}

void winAprice::ShowVideoButton() {
    SetShown(WatchAdVedioBtn, true);
    Invoke("ShowCrossBtn", 3);
}

void winAprice::ShowCrossBtn() {
    if (auto* c = closeBtn.Get()) engine::Tweens::Scale(*c, 1, 0.5f);
}

void winAprice::OnWatchVedioReward() {
    // Coins need a pick and an open panel, and are paid once however often this is called.
    if (rewarded_ || closed_ || !picked_) return;
    rewarded_ = true;
    if (auto* b = WatchAdVedioBtn.Get())
        if (auto* button = b->GetComponent<engine::Button>()) button->interactable = false;
    // The prize is stored before the texts and the flight animation, so closing the panel during
    // the two-second delay does not lose it.
    const int total = AddToStoredCount(keys::TotalCoins, cardsdata[size_t(tempReward)].Reward);
    if (!MainSelectionScript::Instance) engine::Log::Error("winAprice: the hub's coin text is gone; the prize is stored");
    RefreshHubCoins();
    if (auto* t = TotalDiamonds.Get()) t->text = std::to_string(total);
    if (auto* d = DiamondsGenrater.Get()) {
        d->SetActive(true);
        if (auto* flight = d->GetComponent<PathFollow>()) flight->PlayDiamondsAnim();
    }
    Invoke("ResetPanel", 2);
}

void winAprice::OnCross() { ResetPanel(); }

void winAprice::ResetPanel() {
    // The close button and the delayed call after a reward both end here. Whichever comes second
    // does nothing, so the countdown is not restarted twice. Closing without a reward still begins
    // a new wait.
    if (closed_) return;
    closed_ = true;
    if (auto* gift = Claimed_Controller1::instance.Get()) {
        gift->ResetTime();
        gift->StartTimerAgain();
    } else {
        engine::Log::Error("winAprice: the 24-hour gift is gone; its countdown was not restarted");
    }
    gameObject()->SetActive(false);
}

engine::RequiredRefList winAprice::RequiredRefs() const {
    // The panel expects exactly nine cards, each with its face, button object and text, and a pool
    // of at least nine values so that every card gets a prize.
    bool cards = cardsdata.size() == 9;
    for (const CardsData& c : cardsdata) cards = cards && c.priceCards && c.QCards && c.RewardText;
    return {{"cardsdata", cards},          {"rewrdsValue", rewrdsValue.size() >= 9},
            {"WatchAdVedioBtn", WatchAdVedioBtn}, {"closeBtn", closeBtn},
            {"TotalDiamonds", TotalDiamonds},     {"RewardShowOnBtnText", RewardShowOnBtnText},
            {"DiamondsGenrater", DiamondsGenrater}};
}

const engine::MethodTable& winAprice::Methods() const {
    static const engine::MethodTableOf<winAprice> table{
        {"PreparRewardForPlayer", &winAprice::PreparRewardForPlayer},
        {"OnWatchVedioReward", &winAprice::OnWatchVedioReward},
        {"OnCross", &winAprice::OnCross},
        {"Shaffling", &winAprice::Shaffling},
        {"MoveCardsDoZeroPosition", &winAprice::MoveCardsDoZeroPosition},
        {"ShowCrossBtn", &winAprice::ShowCrossBtn},
        {"ResetPanel", &winAprice::ResetPanel},
    };
    return table;
}

}  // namespace game
