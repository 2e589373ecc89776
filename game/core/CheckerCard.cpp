// The coin-lock panel's buttons in the invitation card scene.
#include "engine/Log.h"
#include "game/core/Checker.h"
#include "game/core/LevelLockScript.h"
#include "game/minigames/invitation/invitationCartScript.h"

namespace game {

void Checker::Onclick5() {
    if (LevelLockScript* lock = lock_script.Get()) return lock->OnClick_Lock5();
    // Nothing to buy: the panel goes rather than stay with a dead button.
    engine::Log::Error("The invitation card's buy has no lock to act on");
    if (invitationCartScript* card = invitationCartScript::Instance.Get(); card && card->ItemsUnlockPanleOnCoins)
        card->ItemsUnlockPanleOnCoins->SetActive(false);
}

void Checker::InvetationCrossBtns() {
    invitationCartScript* card = invitationCartScript::Instance.Get();
    if (!card) return engine::Log::Error("The invitation card's lock panel closes without its controller");
    card->CloseGridFuntion();
    if (card->ItemsUnlockPanleOnCoins) card->ItemsUnlockPanleOnCoins->SetActive(false);
    if (card->ItemsUnlockPanleOnVedioBtn) card->ItemsUnlockPanleOnVedioBtn->SetActive(false);
}

}  // namespace game
