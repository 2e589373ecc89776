// The coin lock's forms in the invitation card scene.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/Checker.h"
#include "game/core/GameConstants.h"
#include "game/core/LevelLockScript.h"
#include "game/core/LockedItemClick.h"
#include "game/minigames/invitation/invitationCartScript.h"

namespace game {

namespace {
constexpr int kColourStep = 1;
}  // namespace

engine::GameObject* LevelLockScript::CommitItem() {
    engine::GameObject* itemObject = ClickedObject ? ClickedObject->parent() : nullptr;
    GameConstants::isLockedClicked = false;
    if (auto* item = itemObject ? itemObject->GetComponent<engine::Button>() : nullptr) ClickAsPlayer(*item);
    return itemObject;
}

void LevelLockScript::onClick_Lock5() {
    invitationCartScript* card = invitationCartScript::Instance.Get();
    if (!card) return engine::Log::Error("Coin lock '{}' opened outside the invitation card", gameObject()->name);
    // The lock's own button stands for the selection, so the buy commits the item under it.
    ClickedObject = gameObject();
    GameConstants::isLockedClicked = true;
    // Always previewed; the colour step's operation ignores a preview.
    if (engine::GameObject* itemObject = ClickedObject->parent())
        if (auto* item = itemObject->GetComponent<engine::Button>()) item->onClick.Invoke();
    if (card->Next) engine::Tweens::Scale(*card->Next, 0, 0.5f);
    if (Checker* checker = Checker::instance.Get()) checker->lock_script = this;
    if (card->ItemsUnlockPanleOnCoins) card->ItemsUnlockPanleOnCoins->SetActive(true);
}

void LevelLockScript::OnClick_Lock5() {
    invitationCartScript* card = invitationCartScript::Instance.Get();
    if (!card) return engine::Log::Error("Coin lock '{}' bought outside the invitation card", gameObject()->name);
    if (!ClickedObject) ClickedObject = gameObject();
    if (!Pay(card->NeedMoreCoinsPanle.Get())) return;
    card->CoinBarPos = ClickedObject->parent();
    CommitItem();
    // In the colour step Next is the rubbing's to grow, as after a free colour.
    if (card->Next && card->GirdCount != kColourStep) engine::Tweens::Scale(*card->Next, 1.2f, 0.5f);
    if (card->ItemsUnlockPanleOnCoins) card->ItemsUnlockPanleOnCoins->SetActive(false);
    card->ShowHeartDetectionAnim();
    Invoke("SetLock", 0.1);
}

}  // namespace game
