// The coin lock's forms in the invitation card scene.
#include "engine/Log.h"
#include "game/core/LevelLockScript.h"
#include "game/minigames/invitation/invitationCartScript.h"

namespace game {

namespace {
constexpr int kColourStep = 1;
}  // namespace

void LevelLockScript::onClick_Lock5() {
    invitationCartScript* card = invitationCartScript::Instance.Get();
    if (!card) return engine::Log::Error("Coin lock '{}' opened outside the invitation card", gameObject()->name);
    // Always previewed (the colour step's operation ignores a preview); Next shrinks after.
    OpenOnDecoration(*card, true, false);
}

void LevelLockScript::OnClick_Lock5() {
    invitationCartScript* card = invitationCartScript::Instance.Get();
    if (!card) return engine::Log::Error("Coin lock '{}' bought outside the invitation card", gameObject()->name);
    // In the colour step Next is the rubbing's to grow, as after a free colour.
    BuyOnDecoration(*card, card->GirdCount != kColourStep);
}

}  // namespace game
