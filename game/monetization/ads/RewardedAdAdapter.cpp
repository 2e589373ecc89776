#include "game/monetization/ads/RewardedAdAdapter.h"

#include "game/monetization/ads/AdsManager.h"

namespace game::monetization {

void RewardedAdAdapter::CallRewardedAd() {
    // The reward may come after the button is gone: then nothing runs.
    engine::Ref<RewardedAdAdapter> self(this);
    AdsManager::ShowRewarded(PlacementName, [self] {
        if (auto* adapter = self.Get()) adapter->OnRewardComplete.Invoke();
    });
}

const engine::MethodTable& RewardedAdAdapter::Methods() const {
    static const engine::MethodTableOf<RewardedAdAdapter> table{{"CallRewardedAd", &RewardedAdAdapter::CallRewardedAd}};
    return table;
}

}  // namespace game::monetization
