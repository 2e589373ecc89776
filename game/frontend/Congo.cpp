/*
 * Asks for an interstitial and starts the delayed growth of Continue on each enable, and closes
 * the panel on request.
 */
#include "game/frontend/Congo.h"

#include "engine/tween/Tweens.h"
#include "game/monetization/MonetizationServices.h"

namespace game {

void Congo::OnEnable() {
    // The button reaches full size 4.2 s after the panel opens: 4 s of delay and 0.2 s of growth.
    if (Continue) engine::Tweens::Scale(*Continue, engine::Vec3{0.85172f, 0.85172f, 1}, 0.2f).SetDelay(4);
    MonetizationServices::Ads::ShowInterstitial("OnCongratulations_Ad");
}

void Congo::Close() { gameObject()->SetActive(false); }

const engine::MethodTable& Congo::Methods() const {
    static const engine::MethodTableOf<Congo> table{{"Close", &Congo::Close}};
    return table;
}

}  // namespace game
