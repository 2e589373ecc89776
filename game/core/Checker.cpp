/*
 * A single meeting point for the lock panels' buttons and for code that needs something from the
 * scene's managers. A buy handler passes the click to lock_script, which must name the right lock
 * before the button is pressed; with no lock it logs and hides its coin panel. The cross handlers
 * put panels away through the controller they belong to. The getters and setters forward to
 * gameManager or uIControler, and when that reference is empty they give null, false or zero, or
 * do nothing.
 */
#include "game/core/Checker.h"

#include "engine/Log.h"
#include "game/core/DressUpManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelLockScript.h"
#include "game/core/UIControler.h"
#include "game/minigames/bouquet/Bouquetdecoration.h"
#include "game/minigames/cake/cakeDecorationScript.h"

namespace game {

void Checker::Awake() {
    // The first locator of a scene wins; one left from an earlier scene reads as gone.
    if (!instance) instance = this;
}

// The lock does the buying. This only finds it, and closes the panel when it has gone.
void Checker::onclick() {
    engine::Log::Debug("OnValidation");
    if (LevelLockScript* lock = lock_script.Get()) return lock->OnClick_Lock1();
    // The lock went while its panel was up (it was bought just before): nothing to charge,
    // and a panel that stays up would hold the player.
    engine::Log::Warning("The coin-lock panel's buy has no lock to act on; the panel closes");
    crossbtn();
}

// Closes the dress grid even without a UI controller, then brings the submit button back and hides
// the coin panel. Both objects are tested because either may be unset.
void Checker::crossbtn() {
    CloseGridBtn();
    if (!uIControler) return;
    if (uIControler->submitBtn) uIControler->submitBtn->SetActive(true);
    if (uIControler->ItemsUnlockPanleOnCoins) uIControler->ItemsUnlockPanleOnCoins->SetActive(false);
}

// The bouquet's buy button. Its name differs from Onclick1 only in the case of the first letter,
// and the two do different things, so take care when wiring a button by name.
void Checker::onclick1() {
    if (LevelLockScript* lock = lock_script.Get()) {
        lock->OnClick_Lock3();
    } else {
        // Nothing to buy: the panel goes rather than stay with a dead button.
        engine::Log::Error("The bouquet's buy has no lock to act on");
        // The panel belongs to the bouquet's controller, not to uIControler, and it can only be
        // hidden while that controller exists.
        if (Bouquetdecoration* game = Bouquetdecoration::Instance.Get(); game && game->ItemsUnlockPanleOnCoins)
            game->ItemsUnlockPanleOnCoins->SetActive(false);
    }
    engine::Log::Debug("OnValidation");
}

// Goes back to the lock to open its panel again. Without a lock there is nothing to open, so it
// only logs.
void Checker::Onclick1() {
    if (LevelLockScript* lock = lock_script.Get()) lock->onClick_Lock2();
    else engine::Log::Error("The bouquet's lock panel has no lock to open again");
}

// Closes the bouquet's grid and hides both the coin and the video panel, so it serves as the cross
// of either one.
void Checker::BoquetCrossBtns() {
    Bouquetdecoration* game = Bouquetdecoration::Instance.Get();
    if (!game) return engine::Log::Error("The bouquet's lock panel closes without its controller");
    game->CloseGridFuntion();
    if (game->ItemsUnlockPanleOnCoins) game->ItemsUnlockPanleOnCoins->SetActive(false);
    if (game->ItemsUnlockPanleOnVedioBtn) game->ItemsUnlockPanleOnVedioBtn->SetActive(false);
}

// The cake's buy button: the lock does the buying, and with no lock the coin panel is hidden so
// that it cannot stay up with a button that does nothing.
void Checker::Onclick4() {
    if (LevelLockScript* lock = lock_script.Get()) return lock->OnClick_Lock4();
    engine::Log::Error("The cake's buy has no lock to act on");
    if (cakeDecorationScript* game = cakeDecorationScript::ins.Get(); game && game->ItemsUnlockPanleOnCoins)
        game->ItemsUnlockPanleOnCoins->SetActive(false);
}

// The cake's counterpart of BoquetCrossBtns, working on the cake's own controller and panels.
void Checker::CakeCrossBtns() {
    cakeDecorationScript* game = cakeDecorationScript::ins.Get();
    if (!game) return engine::Log::Error("The cake's lock panel closes without its controller");
    game->CloseGridFuntion();
    if (game->ItemsUnlockPanleOnCoins) game->ItemsUnlockPanleOnCoins->SetActive(false);
    if (game->ItemsUnlockPanleOnVedioBtn) game->ItemsUnlockPanleOnVedioBtn->SetActive(false);
}

// Null can mean that there is no game manager or that the manager has no item, so callers must
// test the result.
engine::GameObject* Checker::GetDressItem() const { return gameManager ? gameManager->GetDressItem() : nullptr; }
engine::GameObject* Checker::GetRequiredItem(int myDress) {
    return gameManager ? gameManager->GetRequiredItem(myDress) : nullptr;
}
engine::GameObject* Checker::GetDressUpObj() const { return gameManager ? gameManager->GetDressUpObj() : nullptr; }
void Checker::GetCallIconCouroutin() {
    if (gameManager) gameManager->GetCallIconCouroutin();
}
void Checker::GetDescriptionCross() {
    if (gameManager) gameManager->GetDescriptionCross();
}
engine::Image* Checker::myPohoto() const { return uIControler ? uIControler->MyPhoto.Get() : nullptr; }
engine::AudioSource* Checker::GetCameraSound() const { return gameManager ? gameManager->GetCameraSound() : nullptr; }
// The position is reached through a static function of GameManager, so it needs no gameManager
// reference and has no fallback.
engine::Vec3 Checker::fetchis_old_position() const { return GameManager::fetchis_old_position(); }
void Checker::Setfetchis_old_position(engine::Vec3 p) { GameManager::Setfetchis_old_position(p); }
// False without a manager, the same answer as for a game not won.
bool Checker::fetchWinner() const { return gameManager && gameManager->fetchWinner(); }
void Checker::SetfetchWinner(bool w) {
    if (gameManager) gameManager->SetfetchWinner(w);
}
bool Checker::fetchTimesUpPanelShow() const { return gameManager && gameManager->fetchTimesUpPanelShow(); }
// Without a manager the value is dropped, and a later fetch still reads false.
void Checker::SetfetchTimesUpPanelShow(bool shown) {
    if (gameManager) gameManager->SetfetchTimesUpPanelShow(shown);
}
// Zero is also the answer without a manager, so a caller cannot tell a missing clock from one that
// stands at 0 minutes.
int Checker::Fetchminute() const { return gameManager ? gameManager->Fetchminute() : 0; }
void Checker::SetFetchminute(int m) {
    if (gameManager) gameManager->SetFetchminute(m);
}
int Checker::Fetchsecond() const { return gameManager ? gameManager->Fetchsecond() : 0; }
void Checker::SetFetchsecond(int s) {
    if (gameManager) gameManager->SetFetchsecond(s);
}

engine::GameObject* Checker::GetSubmitBtn() const { return uIControler ? uIControler->GetSubmitBtn() : nullptr; }
engine::GameObject* Checker::GetItemsUnlockPanleOnCoins() const {
    return uIControler ? uIControler->GetItemsUnlockPanleOnCoins() : nullptr;
}
engine::GameObject* Checker::GetNeedMoreCoinsPanel() const {
    return uIControler ? uIControler->GetNeedMoreCoinsPanel() : nullptr;
}
engine::GameObject* Checker::GetSubmittingPanel() const {
    return uIControler ? uIControler->GetSubmittingPanel() : nullptr;
}
engine::GameObject* Checker::GetPanelForCapture() const {
    return uIControler ? uIControler->GetPanelForCapture() : nullptr;
}
engine::Image* Checker::GetCaptureImage() const { return uIControler ? uIControler->GetCaptureImage() : nullptr; }
engine::GameObject* Checker::GetDressUpitemOnClickVedioUnlock() const {
    return uIControler ? uIControler->GetDressUpitemOnClickVedioUnlock() : nullptr;
}
engine::Text* Checker::GetBuyValueToShow() const { return uIControler ? uIControler->GetBuyValueToShow() : nullptr; }
// Reads the controller's reference afresh on each call, so a target given to SetcoinBarPos is seen
// by the next caller.
engine::GameObject* Checker::coinBarPos() const { return uIControler ? uIControler->CoinBarPos.Get() : nullptr; }
void Checker::SetcoinBarPos(engine::GameObject* target) {
    if (uIControler) uIControler->CoinBarPos = target;
}
engine::Image* Checker::myDefaultPhoto() const { return uIControler ? uIControler->MyDefaultPhoto.Get() : nullptr; }
// Gives a pointer to the list the controller hands out, not a copy. It is null without a
// controller, which is different from an empty list, and it should not be kept beyond the
// controller's life.
const std::vector<engine::Sprite>* Checker::myprofilePhoto() const {
    return uIControler ? &uIControler->myprofilePhoto() : nullptr;
}
engine::Image* Checker::icon() const { return uIControler ? uIControler->Icon.Get() : nullptr; }
engine::Text* Checker::id() const { return uIControler ? uIControler->Id.Get() : nullptr; }
engine::GameObject* Checker::GetDressGridContent() const {
    return uIControler ? uIControler->GetDressGridContent() : nullptr;
}
engine::GameObject* Checker::GetMakeUpGridContent() const {
    return uIControler ? uIControler->GetMakeUpGridContent() : nullptr;
}
void Checker::ShowHeartDetectionAnim() {
    if (uIControler) uIControler->ShowHeartDetectionAnim();
}
// Despite the Get in its name this returns nothing: it tells the UI controller to set up its data
// for num.
void Checker::GetsetDataForLockedObect(int num) {
    if (uIControler) uIControler->setDataForLockedObect(num);
}

// Called by crossbtn as well as by name from the table, so it must do no harm when there is no
// dress-up manager.
void Checker::CloseGridBtn() {
    if (dressUpManager) dressUpManager->CloseGridBtn();
}

// Maps the names a button can call to the handlers. The keys are told apart by case, as onclick1
// and Onclick1 show, and the table is built once, on the first call.
const engine::MethodTable& Checker::Methods() const {
    static const engine::MethodTableOf<Checker> table{
        {"onclick", &Checker::onclick},
        {"crossbtn", &Checker::crossbtn},
        {"Onclick5", &Checker::Onclick5},
        {"InvetationCrossBtns", &Checker::InvetationCrossBtns},
        {"onclick1", &Checker::onclick1},
        {"Onclick1", &Checker::Onclick1},
        {"BoquetCrossBtns", &Checker::BoquetCrossBtns},
        {"Onclick4", &Checker::Onclick4},
        {"CakeCrossBtns", &Checker::CakeCrossBtns},
        {"CloseGridBtn", &Checker::CloseGridBtn},
    };
    return table;
}

}  // namespace game
