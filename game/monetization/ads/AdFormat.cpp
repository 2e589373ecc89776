/*
 * Turns ad formats and paid-impression records into readable text, the record's text using the
 * format's name.
 */
#include "game/monetization/ads/AdFormat.h"

#include <fmt/format.h>

#include "game/monetization/ads/AdRevenueInfo.h"

namespace game::monetization {

const char* AdFormatName(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::AppOpen: return "AppOpen";
        case AdFormat::Banner: return "Banner";
        case AdFormat::MRec: return "MRec";
        case AdFormat::CollapsibleBanner: return "CollapsibleBanner";
    }
    // Reached only by a number outside the enum, such as one cast from configuration data, so the
    // caller still gets a printable text and never null.
    return "Unknown";
}

std::string AdRevenueInfo::ToString() const {
    // Inside this struct AdFormat means the data member, which hides the enum of that name, so the
    // record's own value is passed.
    return fmt::format("AdFormat: {}, Platform: {}, AdSource: {}, AdUnitName: {}, Revenue: {}, Currency: {}, AdPlacement: {}",
                       AdFormatName(AdFormat), Platform, AdSource, AdUnitName, Revenue, Currency, AdPlacement);
}

}  // namespace game::monetization
