/*
 * Searches a network's ad units in list order and copies the match out.
 */
#include "game/monetization/config/ConfigurationAssets.h"

namespace game::monetization {

bool AdUnitsConfiguration::AdNetworkInfo::TryGetAdUnitInfo(AdFormat type, AdUnitIdInfo& out) const {
    for (const auto& info : AdUnitsInfo) {
        if (info.AdType != type) continue;
        out = info;
        return true;
    }
    // The empty entry still says Interstitial, its default type, so callers must go by the return
    // value.
    out = AdUnitIdInfo{};
    return false;
}

}  // namespace game::monetization
