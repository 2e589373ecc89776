/*
 * Runs the chest room as rounds of spending keys. Enabling it draws the prizes and starts the
 * pulse of the closed boxes; each accepted click then spends one stored key, opens one box and
 * adds its prize to the shown sum. The click that spends the last key starts SetEnd, which offers
 * another claim or, after the third round, schedules the close. Claim_RewardSuccess refills the
 * keys and so begins the next round.
 */
#include "game/frontend/ChestBoxController.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/RefHelpers.h"
#include "game/core/StoredKeys.h"

namespace game {

using engine::Ease;
using engine::Prefs;
using engine::Tweens;

// Clamps only the value it returns: a stored 7 is read as 3 and a stored -1 as 0, while the store
// keeps its number until a click or a claim writes it.
int ChestBoxController::KeysInHand() {
    const int stored = Prefs::GetInt(keys::KeyVal);
    if (stored >= 0 && stored <= kKeysPerClaim) return stored;
    engine::Log::Error("\"KeyVal\" holds {}; read as {}", stored, stored < 0 ? 0 : kKeysPerClaim);
    return stored < 0 ? 0 : kKeysPerClaim;
}

void ChestBoxController::OnEnable() {
    counter = 0;
    for (auto& dress : AllDresses) Show(dress, false);
    if (!AllDresses.empty()) Show(AllDresses[size_t(engine().random().Range(0, int(AllDresses.size())))], true);
    for (auto& box : AllBoxes) BoxesAnim.push_back(box);
    // resize gives only new entries the value false, so boxes opened in an earlier showing stay
    // marked as open.
    opened_.resize(AllBoxes.size(), false);
    DiamondPrice.clear();
    // Integer ranges leave out their top, so a prize is 5 to 29 diamonds.
    for (int i = 0; i < kPrizes; ++i) DiamondPrice.push_back(engine().random().Range(5, 30));
    for (size_t i = 0; i < PriceTxt.size() && i < DiamondPrice.size(); ++i)
        if (PriceTxt[i]) PriceTxt[i]->text = "+" + std::to_string(DiamondPrice[i]);
    // Keys left from an earlier visit show as keys in hand.
    const int held = KeysInHand();
    // With 2 keys held, the images at 0 and 1 show and the rest are hidden.
    for (size_t i = 0; i < AllKeys.size(); ++i) Show(AllKeys[i], int(i) < held);
    Tweens::Scale(*gameObject(), 1, 0.2f);
    StartCoroutine(Pulse());
}

// One pass waits 1 s and then 0.4 s per box, so nine closed boxes take 4.6 s.
engine::Routine ChestBoxController::Pulse() {
    for (;;) {
        co_await engine::WaitForSeconds{1};
        // The size is read again at each step because ChestClick can remove a box from the list
        // while this routine waits.
        for (size_t i = 0; i < BoxesAnim.size(); ++i) {
            if (engine::GameObject* box = BoxesAnim[i].Get())
                Tweens::Scale(*box, 0.9f, 0.4f).SetEase(Ease::InBounce).SetLoops(2);
            co_await engine::WaitForSeconds{0.4};
        }
    }
}

// Sets the count to three instead of adding three, so keys still in hand do not pile up.
void ChestBoxController::Claim_RewardSuccess() {
    Prefs::SetInt(keys::KeyVal, kKeysPerClaim);
    for (auto& key : AllKeys) Show(key, true);
    // Zero scale takes the button out of sight without deactivating it; SetEnd later scales it
    // back up to 0.8.
    if (ClaimBtn) ClaimBtn->SetLocalScale({0, 0, 0});
    Show(CoinGen, false);
}

// Checks the index before anything uses it: a box needs an object and a drawn prize, and must not
// be open yet. Each refusal is logged.
bool ChestBoxController::Openable(int i) const {
    if (i < 0 || size_t(i) >= AllBoxes.size() || size_t(i) >= DiamondPrice.size() || !AllBoxes[size_t(i)]) {
        engine::Log::Error("The chest room has no box {} with a prize", i);
        return false;
    }
    if (opened(i)) {
        engine::Log::Error("Chest box {} is open already", i);
        return false;
    }
    return true;
}

void ChestBoxController::HideFirstShownKey() {
    for (auto& key : AllKeys)
        if (key && key->activeSelf()) return key->SetActive(false);
}

void ChestBoxController::ChestClick(int i) {
    // Refused boxes return here, before a key is spent.
    if (!Openable(i)) return;
    const int keysHeld = KeysInHand();
    if (keysHeld <= 0) return;
    Prefs::SetInt(keys::KeyVal, keysHeld - 1);
    engine::GameObject* box = AllBoxes[size_t(i)].Get();
    opened_[size_t(i)] = true;
    // An opened box leaves the pulse list, so Pulse no longer scales it.
    std::erase_if(BoxesAnim, [box](const engine::Ref<engine::GameObject>& b) { return b.Get() == box; });
    if (auto* animator = box->GetComponent<engine::Animator>()) animator->SetBool("Open", true);
    if (auto* button = box->GetComponent<engine::Button>()) button->interactable = false;
    TotalDIamonds += DiamondPrice[size_t(i)];
    HideFirstShownKey();
    StartCoroutine(OpenSound());
    // Starting from three keys, the first two clicks leave 2 and 1 and stop here; the third leaves
    // 0 and ends the round.
    if (keysHeld - 1 > 0) return;
    if (TotalDiamondText) TotalDiamondText->text = std::to_string(TotalDIamonds);
    StartCoroutine(SetEnd());
}

engine::Routine ChestBoxController::OpenSound() {
    co_await engine::WaitForSeconds{0.7};
    if (GifSound* sound = _GifSound.Get(); sound && sound->GifOpen) sound->GifOpen->Play();
}

engine::Routine ChestBoxController::SetEnd() {
    Show(CoinGen, true);
    co_await engine::WaitForSeconds{1.5};
    ++counter;
    // counter counts finished rounds in this showing. Three rounds of three keys open all nine
    // boxes, so the third one closes the room instead of offering more keys.
    if (counter > 2) Invoke("CloseClick", 3);
    else if (ClaimBtn) Tweens::Scale(*ClaimBtn, 0.8f, 0.3f);
    co_await engine::WaitForSeconds{0.5};
    Show(CloseBtn, true);
}

void ChestBoxController::CloseClick() {
    // Leaves the panel slightly small, so the tween to 1 in OnEnable has something to grow from at
    // the next showing.
    gameObject()->SetLocalScale({0.95f, 0.95f, 0.95f});
    Show(CloseBtn, false);
    gameObject()->SetActive(false);
}

const engine::MethodTable& ChestBoxController::Methods() const {
    using C = ChestBoxController;
    static const engine::MethodTableOf<C> table{
        {"ChestClick", &C::ChestClick},
        {"CloseClick", &C::CloseClick},
        {"Claim_RewardSuccess", &C::Claim_RewardSuccess},
    };
    return table;
}

}  // namespace game
