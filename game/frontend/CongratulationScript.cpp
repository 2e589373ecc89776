/*
 * Offers the next event card that has not been offered yet and opens its scene once the card is
 * bought. Stored flags decide which row of the table applies; OnEnable checks that one is left,
 * and Purches, run shortly after, fills in the panel, marks the row as offered and wires the buy
 * button. A click then reaches both the card's LevelLock and PurchesBtnClick, which loads the
 * scene only if the card counts as unlocked.
 */
#include "game/frontend/CongratulationScript.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/StoredKeys.h"
#include "game/frontend/LevelLock.h"

namespace game {

using engine::Prefs;

namespace {
// One offer: the stored flag that marks it as made, the card it sells, the text on the panel and
// the scene it leads to.
struct OfferRow {
    std::string_view flag;
    // A pointer to member, so the constant table can name a card field and each panel resolves it
    // on itself with this->*.
    engine::Ref<engine::GameObject> CongratulationScript::*card;
    const char* text;
    const char* scene;
};
// Tried top to bottom; each row needs every earlier flag at exactly 1.
constexpr OfferRow kOffers[] = {
    {keys::isInvetationCardHasValue, &CongratulationScript::invetationCallBack, "Purchase On 400 Diamonds",
     "Invitation card"},
    {keys::isFlowerCardHasValue, &CongratulationScript::flowrCallBack, "Purchase On 800 Diamonds", "BouquetDecoration"},
    {keys::isCakeCardHasValue, &CongratulationScript::cakeCallBack, "Purchase On 1200 Diamonds", "Cakedecoration"},
};

// The index of the row that applies now, or -1.
int OfferNow() {
    // Flags 1, 0, 0 give row 1; flags 1, 1, 1 give -1. A flag that is neither 0 nor 1 also gives
    // -1, even when later rows are still unoffered.
    for (int i = 0; i < 3; ++i) {
        if (Prefs::GetInt(kOffers[i].flag) == 0) return i;
        if (Prefs::GetInt(kOffers[i].flag) != 1) return -1;
    }
    return -1;
}
}  // namespace

void CongratulationScript::OnEnable() {
    opened_ = false;
    offeredKey_.clear();
    // Card names serve as the keys for LevelLock::Unlocked, so they are noted before an offer is
    // chosen.
    for (int i = 0; i < 3; ++i)
        if (const auto& card = this->*kOffers[i].card) cardKeys_[i] = card->name;
    // Everything offered already: there is nothing to wire, so the panel does not stay.
    if (OfferNow() < 0) {
        engine::Log::Debug("No event left to offer");
        gameObject()->SetActive(false);
        return;
    }
    // Runs while the bar is still growing, which takes 0.5 s, so the offer's text is in place
    // before the bar reaches full size. The method is named by string and must keep that name in
    // Methods().
    Invoke("Purches", 0.2);
    if (CloseBtn) CloseBtn->SetActive(false);
    if (!Eventbar) return;
    Eventbar->SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(*Eventbar, 1, 0.5f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([close = CloseBtn] {
            if (close) close->SetActive(true);
        });
}

void CongratulationScript::Purches() {
    engine::Log::Debug("purches function");
    // Looked up again rather than passed on from OnEnable, since the flags may have changed during
    // the delay.
    int row = OfferNow();
    if (row < 0) {
        engine::Log::Debug("No event left to offer");
        return gameObject()->SetActive(false);
    }
    const OfferRow& offer = kOffers[row];
    engine::Log::Debug("{}", offer.flag);
    if (UnlockAmount) UnlockAmount->text = offer.text;
    const engine::Ref<engine::GameObject>& card = this->*offer.card;
    if (card) {
        engine::Log::Debug("{}", card->name);
        LevelLock::callBackObject = card;
    }
    offeredKey_ = cardKeys_[row];
    // Counted from 1, so that the range test in PurchesBtnClick can reject 0; the scene lookup
    // there subtracts 1 again.
    SceneNum = row + 1;
    // Must follow OfferNow: once the flag is 1, the next lookup moves on to the following row.
    Prefs::SetInt(offer.flag, 1);  // offered counts, bought or not
    auto* button = PurchaesBtn ? PurchaesBtn->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // Listeners from an earlier offer would otherwise stay, and one click would act on the old
    // card as well.
    button->onClick.RemoveAllListeners();
    // Captures the card's object by value, so a later change of LevelLock::callBackObject does not
    // redirect this button.
    button->onClick.AddListener([lockObject = LevelLock::callBackObject] {
        if (LevelLock* lock = lockObject ? lockObject->GetComponent<LevelLock>() : nullptr) lock->OnClick_LockDiamond();
    });
    button->onClick.AddListener([self = engine::Ref<CongratulationScript>(this)] {
        if (self) self->PurchesBtnClick();
    });
}

void CongratulationScript::PurchesBtnClick() {
    if (ClickSound) ClickSound->Play();
    if (ParticleForEventUnlock) {
        // Switching it off and on again restarts the effect when it is already active from an
        // earlier click.
        ParticleForEventUnlock->SetActive(false);
        ParticleForEventUnlock->SetActive(true);
    }
    if (SceneNum < 1 || SceneNum > 3) return;
    // The event opens only for a card that is bought, now or before.
    if (offeredKey_.empty() || !LevelLock::Unlocked(offeredKey_)) {
        engine::Log::Debug("Offered card '{}' is not bought; staying on the hub", offeredKey_);
        return;
    }
    // Further clicks after a successful one do not request the scene again; OnEnable clears the
    // flag for the next showing.
    if (opened_) return;
    opened_ = true;
    // A SceneNum of 2 picks row 1, the BouquetDecoration scene.
    engine().scenes().LoadScene(kOffers[SceneNum - 1].scene);
}

void CongratulationScript::HidePanle() { gameObject()->SetActive(false); }

engine::RequiredRefList CongratulationScript::RequiredRefs() const {
    return {{"Eventbar", Eventbar},
            {"UnlockAmount", UnlockAmount},
            {"PurchaesBtn", PurchaesBtn},
            {"invetationCallBack", invetationCallBack},
            {"flowrCallBack", flowrCallBack},
            {"cakeCallBack", cakeCallBack},
            {"CloseBtn", CloseBtn}};
}

const engine::MethodTable& CongratulationScript::Methods() const {
    using M = CongratulationScript;
    static const engine::MethodTableOf<M> table{
        {"Purches", &M::Purches},
        {"PurchesBtnClick", &M::PurchesBtnClick},
        {"HidePanle", &M::HidePanle},
    };
    return table;
}

}  // namespace game
