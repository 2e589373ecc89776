/*
 * Sells an unlockable item for stored coins and keeps its button in step with the purchase. The
 * lock's game object name is the preference key, where 1 means bought, so renaming the object
 * loses the purchase. A click handler checks the balance, ChargeOnce takes the price and writes
 * the key, and SetLock then enables the button and destroys the lock. On the diamond path the
 * hub's card animation runs in between, choosing its card by the shared EventCount, which has to
 * be set before the click.
 */
#include "game/frontend/LevelLock.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/StoredCounters.h"
#include "game/core/StoredKeys.h"
#include "game/frontend/MainSelectionScript.h"
#include "game/frontend/IdleGrid.h"
#include "platform/Haptics.h"

namespace game {

using engine::Prefs;
using engine::Tweens;

namespace {
constexpr std::string_view kHub = "EventSelection";

bool OnHub(engine::Engine& e) { return e.scenes().activeSceneName() == kHub; }

void ScaleUp(const engine::Ref<engine::GameObject>& panel, float seconds) {
    if (!panel) return;
    panel->SetActive(true);
    // Scale is reset to zero on each call, so a panel already open grows from nothing again.
    panel->SetLocalScale({0, 0, 0});
    Tweens::Scale(*panel, 1, seconds);
}

// Holds pointers to members rather than objects, since the hub instance is known only when a card
// is unlocked.
struct CardAnimation {
    engine::Ref<engine::GameObject> MainSelectionScript::*hideLock;
    engine::Ref<engine::GameObject> MainSelectionScript::*showPlay;
    std::string_view flag;
};
// By `EventCount`: invitation, flower, cake.
constexpr CardAnimation kCards[] = {
    {&MainSelectionScript::HideLockInvitation, &MainSelectionScript::ShowPlayBtnInvitation, keys::isInvetationCardHasValue},
    {&MainSelectionScript::HideLockFlowrs, &MainSelectionScript::ShowPlayBtnFlowrs, keys::isFlowerCardHasValue},
    {&MainSelectionScript::HideLockDecoration, &MainSelectionScript::ShowPlayBtnDecoration, keys::isCakeCardHasValue},
};
}  // namespace

bool LevelLock::Unlocked(const std::string& key) {
    int stored = Prefs::GetInt(key);
    // Only 0 and 1 are valid. A stored 7 is logged and counts as locked, so a damaged key never
    // gives the item away.
    if (stored == 0 || stored == 1) return stored == 1;
    engine::Log::Error("Unlock key '{}' holds {}; damaged, taken as locked", key, stored);
    return false;
}

int LevelLock::Price() const {
    // Without this floor a price of -50 would be subtracted as a gain of 50 coins.
    if (_CoinToUnlock >= 0) return _CoinToUnlock;
    engine::Log::Error("Lock '{}' has a negative price {}; it costs nothing", gameObject()->name, _CoinToUnlock);
    return 0;
}

void LevelLock::Start() {
    SetLock();
    if (textShowTextPanle) textShowTextPanle->text = std::to_string(_CoinToUnlock);
    if (TotalConis) TotalConis->text = std::to_string(Prefs::GetInt(keys::TotalCoins));
}

void LevelLock::SetLock() {
    if (OnHub(engine())) {
        if (CoinsText) CoinsText->text = "Unlock with " + std::to_string(_CoinToUnlock) + " Gems";
        SetPalyBtn();
    } else if (CoinsText) {
        CoinsText->text = std::to_string(_CoinToUnlock);
    }
    // The key is created as 0 on first sight, before it is read, so a new lock starts closed.
    EnsureIntKey(gameObject()->name, 0);
    if (Unlocked()) {
        // The button is enabled before the lock goes, because playBtn is reached through this
        // lock.
        SetBtnTrue();
        engine().Destroy(gameObject());
    } else {
        SetBtnFalse();
    }
}

void LevelLock::SetPalyBtn() {
    if (!playBtn) return;
    // The hub's play button is hidden by zero scale while it stays active, which lets
    // AnimateUnlock grow it back with a tween.
    float s = Prefs::GetInt(gameObject()->name) == 1 ? 1.0f : 0.0f;
    playBtn->SetLocalScale({s, s, s});
}

void LevelLock::SetBtnTrue() {
    if (auto* button = playBtn ? playBtn->GetComponent<engine::Button>() : nullptr) button->SetEnabled(true);
}

void LevelLock::SetBtnFalse() {
    if (auto* button = playBtn ? playBtn->GetComponent<engine::Button>() : nullptr) button->SetEnabled(false);
}

// The single place where coins are taken. False means nothing was written, either because the item
// is already owned or because the balance is short; true means both the new balance and the key
// are stored.
bool LevelLock::ChargeOnce() {
    const std::string& key = gameObject()->name;
    // Bought already (a second tap while the lock goes away, or the offer after the card):
    // nothing is charged again.
    if (Unlocked()) {
        engine::Log::Debug("Lock '{}' is open already", key);
        return false;
    }
    int coins = ReadStoredCount(keys::TotalCoins);
    int price = Price();
    // Keeps the balance from going below zero: 500 coins at a price of 300 leave 200, while 299
    // coins are refused.
    if (coins < price) return false;
    Prefs::SetInt(keys::TotalCoins, coins - price);
    Prefs::SetInt(key, 1);
    return true;
}

void LevelLock::OnClick_Lock() {
    if (Unlocked()) return;
    // This test only picks out the shortage, to show its panel; ChargeOnce repeats it before
    // taking coins.
    if (ReadStoredCount(keys::TotalCoins) < Price()) {
        ScaleUp(NeedMoreCoinsPanle, 1.0f);
        platform::Haptics::Vibrate(50);
        return;
    }
    if (ChargeOnce()) SetLock();
}

void LevelLock::OnClick_LockDiamond() {
    if (Unlocked()) return;
    if (ReadStoredCount(keys::TotalCoins) < Price()) {
        platform::Haptics::Vibrate(50);
        ScaleUp(hint_Panle, 0.5f);
        return;
    }
    // Grids are stilled only once the price can be met, so a refused click leaves them moving.
    StillMovingGrid::Is_Play = false;
    if (!ChargeOnce()) return;
    // Read back after the charge, so both labels show the reduced balance.
    std::string coins = std::to_string(Prefs::GetInt(keys::TotalCoins));
    MainSelectionScript* hub = MainSelectionScript::Instance.Get();
    if (hub && hub->CoinsAre) hub->CoinsAre->text = coins;
    if (TotalConis) TotalConis->text = coins;
    if (hub && hub->EventUnlockParticles) hub->EventUnlockParticles->SetActive(true);
    Invoke("DeActivateParticles", 10);
    AnimateUnlock(MainSelectionScript::EventCount);
}

void LevelLock::AnimateUnlock(int eventCount) {
    // kCards has three rows, so this bound must grow with the table.
    if (eventCount < 0 || eventCount > 2) return;
    const CardAnimation& card = kCards[eventCount];
    // The flag is stored before the hub is looked up, so the card counts as unlocked even when
    // there is nothing to animate.
    Prefs::SetInt(card.flag, 1);
    MainSelectionScript* hub = MainSelectionScript::Instance.Get();
    if (!hub) return engine::Log::Error("Card unlock {} with no hub", eventCount);
    engine::Ref<engine::GameObject> play = hub->*card.showPlay;
    engine::Ref<engine::GameObject> lock = hub->*card.hideLock;
    if (play) play->SetLocalScale({0, 0, 0});
    // Runs after up to a second of tweens, so it holds a Ref and stops if the lock has gone.
    // SetLock waits until here because it destroys the lock.
    auto settle = [self = engine::Ref<LevelLock>(this), cake = eventCount == 2] {
        if (!self) return;
        if (cake) {
            self->SetLock();
            self->SetPalyBtn();
        } else {
            self->SetPalyBtn();
            self->SetLock();
        }
    };
    // The steps are chained: the lock shrinks for 0.5 s, the play button grows for 0.5 s, then
    // settle runs. A missing lock or button skips its own step and still reaches settle.
    auto grow = [play, settle] {
        if (!play) return settle();
        Tweens::Scale(*play, 1, 0.5f).SetEase(engine::Ease::OutBack).OnComplete(settle);
    };
    if (!lock) return grow();
    Tweens::Scale(*lock, 0, 0.5f).OnComplete(grow);
}

// EventCount is static and shared by all locks, so the last number passed decides which card the
// next diamond unlock animates.
void LevelLock::PassEventNo(int no) { MainSelectionScript::EventCount = no; }

void LevelLock::DeActivateParticles() {
    MainSelectionScript* hub = MainSelectionScript::Instance.Get();
    if (hub && hub->EventUnlockParticles) hub->EventUnlockParticles->SetActive(false);
}

engine::RequiredRefList LevelLock::RequiredRefs() const {
    // One of the two panels is enough, since each click handler opens a different one:
    // NeedMoreCoinsPanle for OnClick_Lock, hint_Panle for OnClick_LockDiamond.
    return {{"CoinsText", CoinsText},
            {"playBtn", playBtn},
            {"hint_Panle or NeedMoreCoinsPanle", bool(hint_Panle) || bool(NeedMoreCoinsPanle)}};
}

const engine::MethodTable& LevelLock::Methods() const {
    using M = LevelLock;
    // The strings are the names used for calls such as Invoke("DeActivateParticles"), so a renamed
    // method needs its entry and its callers changed together.
    static const engine::MethodTableOf<M> table{
        {"SetLock", &M::SetLock},
        {"SetPalyBtn", &M::SetPalyBtn},
        {"SetBtnTrue", &M::SetBtnTrue},
        {"SetBtnFalse", &M::SetBtnFalse},
        {"OnClick_Lock", &M::OnClick_Lock},
        {"OnClick_LockDiamond", &M::OnClick_LockDiamond},
        {"PassEventNo", &M::PassEventNo},
        {"DeActivateParticles", &M::DeActivateParticles},
    };
    return table;
}

// While a child with this script is shown, its parent should not be clickable. Each enabling
// switches the parent's button off, and nothing here switches it on again; an object with no
// parent, or a parent with no button, is left alone.
void UnlockBtnsScript::OnEnable() {
    engine::GameObject* parent = gameObject()->parent();
    if (auto* button = parent ? parent->GetComponent<engine::Button>() : nullptr) button->SetEnabled(false);
}

}  // namespace game
