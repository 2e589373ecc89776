#include "game/frontend/RewardedVideoButton.h"

#include "game/monetization/MonetizationServices.h"

namespace game {

void RewardedVideoButton::Show() {
    MonetizationServices::Ads::ShowRewarded(
        [target = target, handler = handler] {
            if (auto t = target.Get()) t->SendMessage(handler);
        },
        placement);
}

const engine::MethodTable& RewardedVideoButton::Methods() const {
    static const engine::MethodTableOf<RewardedVideoButton> table{{"Show", &RewardedVideoButton::Show}};
    return table;
}

}  // namespace game
