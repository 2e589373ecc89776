/*
 * Turns a button press into a rewarded advertisement whose reward arrives later as a message to
 * the target.
 */
#include "game/frontend/RewardedVideoButton.h"

#include "game/monetization/MonetizationServices.h"

namespace game {

void RewardedVideoButton::Show() {
    MonetizationServices::Ads::ShowRewarded(
        [target = target, handler = handler, argument = argument] {
            if (auto t = target.Get()) t->SendMessage(handler, argument);
        },
        placement);
}

const engine::MethodTable& RewardedVideoButton::Methods() const {
    static const engine::MethodTableOf<RewardedVideoButton> table{{"Show", &RewardedVideoButton::Show}};
    return table;
}

}  // namespace game
