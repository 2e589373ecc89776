/*
 * Small helpers for the AdMob network: they convert the game's positions, micro-unit revenue and
 * consent into what the AdMob service and the paid-impression report take. They keep no state of
 * their own, so they need no order of calls. The request builder reads the consent afresh at each
 * call, so a request reflects the choice as it stood when the request was made.
 */
#include "game/monetization/ads/UnitDispatch.h"
#include "game/monetization/ads/admob/AdmobUnits.h"
#include "game/monetization/consent/ConsentManager.h"
#include "game/monetization/runtime/MonetizationConstants.h"
#include "platform/services/OutsideServices.h"

namespace game::monetization {

using platform::services::AdmobPosition;

platform::services::AdmobApi& AdmobSdk() { return platform::services::OutsideServices::Admob(); }

AdmobPosition AdmobPositionOf(BannerPosition p) {
    switch (p) {
        case BannerPosition::Top: return AdmobPosition::Top;
        case BannerPosition::TopLeft: return AdmobPosition::TopLeft;
        case BannerPosition::TopRight: return AdmobPosition::TopRight;
        case BannerPosition::Bottom: return AdmobPosition::Bottom;
        case BannerPosition::BottomLeft: return AdmobPosition::BottomLeft;
        case BannerPosition::BottomRight: return AdmobPosition::BottomRight;
        case BannerPosition::Center: return AdmobPosition::Center;
    }
    // Reached only by a value outside the enum, such as one from a bad cast; the bottom is the
    // fallback.
    return AdmobPosition::Bottom;
}

AdmobPosition AdmobPositionOf(MRecPosition p) {
    // CenterLeft and CenterRight have no AdMob position: they fall to the bottom.
    const int i = int(p);
    // Goes through the banner mapping by number, so both enums must number the positions up to
    // Center alike. The range check comes first because a later value such as CenterLeft has no
    // banner counterpart.
    return i >= 0 && i <= int(MRecPosition::Center) ? AdmobPositionOf(BannerPosition(i)) : AdmobPosition::Bottom;
}

// 2,500 micro-units give 0.0025; dividing as double keeps amounts below one currency unit, which
// integer division would turn into 0.
double AdmobRevenue(const platform::services::AdValue& value) { return double(value.Value) / 1'000'000.0; }

void ReportAdmobPaid(AdFormat format, const std::string& unitId, const platform::services::AdValue& value,
                     const std::string& placement) {
    ReportPaidImpression({format, AdPlatforms::ADMOB, "Admob_Native", unitId, "USD", AdmobRevenue(value), placement});
}

platform::services::AdRequest MonetizationConstants::CreateAdRequest() {
    platform::services::AdRequest request;
    // Not personalised until the player has chosen, whatever the stored default says.
    request.Extras["npa"] = ConsentManager::PersonalizedAdsAllowed() ? "0" : "1";
    return request;
}

AdUnitsConfiguration::AdNetworkInfo MonetizationConstants::GetAdmobTestAds() {
    using Id = AdUnitsConfiguration::AdUnitIdInfo;
    // Invented sample units: the MREC shares the banner's id; there is no app-open entry.
    return {"sample-admob-app-key",
            {Id(AdFormat::CollapsibleBanner, "sample-admob-collapsible-banner"), Id(AdFormat::Banner, "sample-admob-banner"),
             Id(AdFormat::MRec, "sample-admob-banner"), Id(AdFormat::Interstitial, "sample-admob-interstitial"),
             Id(AdFormat::Rewarded, "sample-admob-rewarded")}};
}

}  // namespace game::monetization
