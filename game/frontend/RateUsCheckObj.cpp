/*
 * Runs the rating panel from a click to its closing. A star click records the rating and opens the
 * store page, while the suggestion box swaps itself for the thanks text. Both paths end in
 * ThanksShow, which waits a second, puts the stars back to their unlit, clickable state and hides
 * the panel.
 */
#include "game/frontend/RateUsCheckObj.h"

#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "game/frontend/Links.h"
#include "platform/OpenUrl.h"

namespace game {

void RateUsCheckObj::SetStarsInteractable(bool on) {
    for (auto& star : All_StarsBtn)
        if (auto* b = star.Get()) b->interactable = on;
}

void RateUsCheckObj::StarClick(int i) {
    // The bound is the number of star images, because the loop below indexes that list up to i.
    if (i < 0 || i >= int(SelectedStars_Img.size())) {
        engine::Log::Error("Star {} is not one of the panel's {} stars", i, SelectedStars_Img.size());
        return;
    }
    // Recorded before the page is opened, and whatever OpenURL returns.
    engine::Prefs::SetInt("AppRate", 1);
    // Keeps a second star from being clicked until ThanksShow turns the buttons on again.
    SetStarsInteractable(false);
    // Lights every star up to the chosen one: i = 2 lights 0, 1 and 2.
    for (int k = 0; k <= i; ++k)
        if (auto* star = SelectedStars_Img[size_t(k)].Get()) star->SetActive(true);
    engine::Log::Debug("RatesUs Link");
    platform::OpenURL(links::StorePage);
    StartCoroutine(ThanksShow());
}

void RateUsCheckObj::PostClick() {
    if (auto* box = SuggestionBox.Get()) {
        box->SetActive(false);
        engine::Tweens::Scale(*box, 0, 0.2f).SetDelay(0.3f);
    }
    if (auto* thanks = ThankYou_Text.Get()) {
        thanks->SetActive(true);
        engine::Tweens::Scale(*thanks, 1, 0.2f).SetDelay(0.2f);
    }
    StartCoroutine(ThanksShow());
}

// The suggestion box's close button does what its post button does: nothing is sent.
void RateUsCheckObj::CrossRAteUSClick() { PostClick(); }

engine::Routine RateUsCheckObj::ThanksShow() {
    co_await engine::WaitForSeconds{1};
    SetStarsInteractable(true);
    // Unlit again so that the next opening starts without the last rating.
    for (auto& star : SelectedStars_Img)
        if (auto* s = star.Get()) s->SetActive(false);
    gameObject()->SetActive(false);
    if (auto* panel = MainPanel.Get()) panel->SetActive(false);
}

const engine::MethodTable& RateUsCheckObj::Methods() const {
    using R = RateUsCheckObj;
    static const engine::MethodTableOf<R> table{
        {"StarClick", &R::StarClick},
        {"PostClick", &R::PostClick},
        {"CrossRAteUSClick", &R::CrossRAteUSClick},
    };
    return table;
}

}  // namespace game
