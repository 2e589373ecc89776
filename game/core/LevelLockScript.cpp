/*
 * Takes a coin lock from set-up through open to purchase. Start settles the object's name, which
 * doubles as the stored unlock key, and SetLock then either disables the item button or, once the
 * key is 1, enables it and destroys the lock. An open handler remembers the lock in ClickedObject,
 * raises isLockedClicked and publishes itself as the Checker's lock_script. The matching buy
 * handler goes through Pay, lowers the flag, clicks the item as the player would and schedules
 * SetLock to clear the lock away.
 */
#include "game/core/LevelLockScript.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Checker.h"
#include "game/core/GameConstants.h"
#include "game/core/LockedItemClick.h"
#include "game/core/RefHelpers.h"
#include "game/core/StoredKeys.h"
#include "game/core/UIControler.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/DecorationController.h"
#include "game/minigames/cake/cakeDecorationScript.h"
#include "platform/Haptics.h"

namespace game {

namespace {
// Null without a Checker or when its controller reference is empty, so callers test the result
// before touching the contest screen.
UIControler* Screen() {
    Checker* checker = Checker::instance.Get();
    return checker ? checker->uIControler.Get() : nullptr;
}
}  // namespace

// A negative price is charged as 0; subtracting -50 in Pay would otherwise hand out 50 coins.
int LevelLockScript::Price() const {
    if (_CoinToUnlock >= 0) return _CoinToUnlock;
    engine::Log::Error("Coin lock '{}' has a negative price {}; it costs nothing", gameObject()->name, _CoinToUnlock);
    return 0;
}

bool LevelLockScript::bought() const { return engine::Prefs::GetInt(gameObject()->name) == 1; }

void LevelLockScript::Start() {
    // The final name must be in place before SetLock, because bought and Pay read and write the
    // preference under that name.
    if (!keyOnBareName) gameObject()->name = UnlockKeyName(gameObject()->name);
    SetLock();
}

// Runs from Start and again, by name, shortly after a purchase. Until the key is 1 it can be
// repeated without changing the outcome.
void LevelLockScript::SetLock() {
    if (CoinsText) {
        CoinsText->text = std::to_string(_CoinToUnlock);
        CoinsText->color = {1, 1, 1, 1};
    }
    EnsureIntKey(gameObject()->name, 0);
    engine::Button* item = ParentButton(*gameObject());
    if (bought()) {
        // The item button was disabled while the lock stood, so it is enabled before the lock
        // object goes.
        if (item) item->SetEnabled(true);
        engine().Destroy(gameObject());
    } else if (item) {
        item->SetEnabled(false);  // the lock's own button stays usable
    }
}

void LevelLockScript::OnClick_Lock() {
    ClickedObject = engine().events().currentSelectedGameObject();
    // Raised before the item's click list runs, so that code reached from it can tell a preview
    // from a purchase; OnClick_Lock1 lowers it before the same list runs again.
    GameConstants::isLockedClicked = true;
    UIControler* ui = Screen();
    if (ui) Show(ui->submitBtn, false);
    // The click list is invoked directly, since SetLock has disabled the item button. Unlike
    // ClickAsPlayer, this leaves the selection where it was.
    if (ClickedObject && ClickedObject->parent())
        if (auto* item = ClickedObject->parent()->GetComponent<engine::Button>()) item->onClick.Invoke();
    if (!ui) return engine::Log::Error("Coin lock '{}' opened outside the contest screen", gameObject()->name);
    ui->ItemsUnlockPanelAnimate();
    if (Checker* checker = Checker::instance.Get()) checker->lock_script = this;
    if (ui->BuyValueToShow) ui->BuyValueToShow->text = std::to_string(_CoinToUnlock);
    ui->setDataForLockedObect(GameConstants::GlowIndex);
}

// With 250 coins and a price of 100, 150 coins remain, the key becomes 1 and the result is true.
// With 80 coins the panel opens, the device vibrates and nothing is stored.
bool LevelLockScript::Pay(engine::GameObject* needMoreCoins) {
    const std::string& key = gameObject()->name;
    int stored = engine::Prefs::GetInt(key);
    // An unexpected value such as 7 is only logged; the normal charge follows and overwrites it
    // with 1.
    if (stored != 0 && stored != 1)
        engine::Log::Error("Coin lock key '{}' holds {}; taken as not bought", key, stored);
    // Opened again before the lock went away: it is paid for already.
    if (stored == 1) return true;
    int coins = engine::Prefs::GetInt(keys::TotalCoins);
    int price = Price();
    if (coins < price) {
        engine::Log::Debug("Not Enough Coin");
        if (needMoreCoins) needMoreCoins->SetActive(true);
        platform::Haptics::Vibrate(50);
        return false;
    }
    engine::Prefs::SetInt(keys::TotalCoins, std::max(0, coins - price));
    engine::Prefs::SetInt(key, 1);
    return true;
}

void LevelLockScript::OnClick_Lock1() {
    // Settled before anything is paid: with no selection at the open, the lock's own button
    // stands for it, so the item below it is the one bought.
    if (!ClickedObject) ClickedObject = gameObject();
    UIControler* ui = Screen();
    // A failed payment leaves here with isLockedClicked still raised and the unlock panel still
    // open, so the player can try again.
    if (!Pay(ui ? ui->NeedMoreCoinsPanel.Get() : nullptr)) return;
    engine::GameObject* itemObject = ClickedObject->parent();
    if (ui) ui->CoinBarPos = itemObject;
    // Lowered before the click below, so the item is committed instead of previewed.
    GameConstants::isLockedClicked = false;
    if (auto* item = itemObject ? itemObject->GetComponent<engine::Button>() : nullptr) ClickAsPlayer(*item);
    if (ui) {
        Show(ui->submitBtn, true);
        Show(ui->ItemsUnlockPanleOnCoins, false);
        ui->ShowHeartDetectionAnim();
    }
    // The key is 1 by now, so this call takes the bought branch and destroys the lock. A second
    // buy within the 0.1 seconds meets Pay's early return and is not charged.
    Invoke("SetLock", 0.1);
}

// The shared open for decoration scenes. Next shrinks to 0 in either case; nextShrinksFirst only
// decides whether that tween starts before or after the preview click.
void LevelLockScript::OpenOnDecoration(DecorationController& game, bool preview, bool nextShrinksFirst) {
    // The lock's own button, also when a panel's button is the one selected (a replay of
    // the open from the panel): the buy must commit the item under this lock.
    ClickedObject = gameObject();
    GameConstants::isLockedClicked = true;
    engine::GameObject* next = game.NextButtonObject();
    if (next && nextShrinksFirst) engine::Tweens::Scale(*next, 0, 0.5f);
    // Without a preview the parent is taken as null, which skips the click while the flag, the
    // lock reference and the panel are still set.
    if (engine::GameObject* itemObject = preview ? ClickedObject->parent() : nullptr)
        if (auto* item = itemObject->GetComponent<engine::Button>()) item->onClick.Invoke();
    if (next && !nextShrinksFirst) engine::Tweens::Scale(*next, 0, 0.5f);
    if (Checker* checker = Checker::instance.Get()) checker->lock_script = this;
    Show(game.ItemsUnlockPanleOnCoins, true);
}

// Follows the order of OnClick_Lock1: payment, flag, item click, then the panel. growNext false
// leaves Next's scale to other code.
void LevelLockScript::BuyOnDecoration(DecorationController& game, bool growNext) {
    if (!ClickedObject) ClickedObject = gameObject();
    if (!Pay(game.NeedMoreCoinsPanelObject())) return;
    engine::GameObject* itemObject = ClickedObject->parent();
    game.CoinBarPos = itemObject;
    GameConstants::isLockedClicked = false;
    if (auto* item = itemObject ? itemObject->GetComponent<engine::Button>() : nullptr) ClickAsPlayer(*item);
    if (engine::GameObject* next = game.NextButtonObject(); next && growNext) engine::Tweens::Scale(*next, 1.2f, 0.5f);
    Show(game.ItemsUnlockPanleOnCoins, false);
    game.ShowHeartDetectionAnim();
    Invoke("SetLock", 0.1);
}

void LevelLockScript::onClick_Lock2() {
    DecorationController* game = DecorationController::Current();
    if (!game) return engine::Log::Error("Coin lock '{}' opened outside a decoration scene", gameObject()->name);
    OpenOnDecoration(*game, true, true);
}

void LevelLockScript::OnClick_Lock3() {
    DecorationController* game = DecorationController::Current();
    if (!game) return engine::Log::Error("Coin lock '{}' bought outside a decoration scene", gameObject()->name);
    BuyOnDecoration(*game, true);
}

void LevelLockScript::onClick_Lock4() {
    cakeDecorationScript* cake = cakeDecorationScript::ins.Get();
    if (!cake) return engine::Log::Error("Coin lock '{}' opened outside the cake scene", gameObject()->name);
    // A CountGrid of 1 opens the panel without a preview; a value of 2, for example, previews
    // first and then shrinks Next.
    OpenOnDecoration(*cake, cake->CountGrid != 1, false);
}

void LevelLockScript::OnClick_Lock4() {
    cakeDecorationScript* cake = cakeDecorationScript::ins.Get();
    if (!cake) return engine::Log::Error("Coin lock '{}' bought outside the cake scene", gameObject()->name);
    // The cream step's Next is the painting's to grow.
    BuyOnDecoration(*cake, cake->CountGrid != 1);
}

// Invoke("SetLock") finds its method through these strings, so a renamed method needs its entry
// kept in step. Several names differ only in the case of the first letter: onClick_Lock4 opens,
// OnClick_Lock4 buys.
const engine::MethodTable& LevelLockScript::Methods() const {
    static const engine::MethodTableOf<LevelLockScript> table{
        {"SetLock", &LevelLockScript::SetLock},
        {"OnClick_Lock", &LevelLockScript::OnClick_Lock},
        {"Purchaseenable", &LevelLockScript::Purchaseenable},
        {"OnClick_Lock1", &LevelLockScript::OnClick_Lock1},
        {"onClick_Lock5", &LevelLockScript::onClick_Lock5},
        {"OnClick_Lock5", &LevelLockScript::OnClick_Lock5},
        {"onClick_Lock2", &LevelLockScript::onClick_Lock2},
        {"OnClick_Lock3", &LevelLockScript::OnClick_Lock3},
        {"onClick_Lock4", &LevelLockScript::onClick_Lock4},
        {"OnClick_Lock4", &LevelLockScript::OnClick_Lock4},
    };
    return table;
}

}  // namespace game
