/*
 * Builds the AppLovin and AdMob controllers from the ad-unit configuration, starts them, and
 * passes valid paid impressions on to analytics. Initialize only schedules the work; BuildNetworks
 * does it later, creating the units, giving them their settings and then starting the networks,
 * whose ids arrive once each reports ready. All state is static, so Reset has to restore it by
 * hand between launches in one process.
 */
#include "game/monetization/ads/AdsManager.h"

#include <cmath>

#include "engine/Engine.h"
#include "game/monetization/MonetizationConfigurationsPath.h"
#include "game/monetization/ads/UnitDispatch.h"
#include "game/monetization/ads/admob/AdmobUnits.h"
#include "game/monetization/ads/applovin/ApplovinUnits.h"
#include "game/monetization/analytics/AnalyticsManager.h"
#include "game/monetization/config/ConfigurationLoader.h"
#include "game/monetization/runtime/DelayedActionManager.h"
#include "game/monetization/runtime/Message.h"
#include "game/monetization/runtime/MonetizationConstants.h"

namespace game::monetization {

// Notes a requested operation, except while internalDepth_ is above zero, so that calls the
// manager makes on itself stay out of the list.
void AdsManager::Record(const char* operation, std::string placement) {
    if (internalDepth_ > 0) return;
    requests_.push_back({operation, std::move(placement)});
}

void AdsManager::Initialize() {
    if (isInitialized_) {
        Message::LogWarning(Tag::SDK, "Ads already initialized.");
        return;
    }
    // Set before the delayed build runs, so a second Initialize in the meantime warns instead of
    // scheduling another build. It therefore says that start-up was requested, not that the
    // networks exist.
    isInitialized_ = true;
    Record("Initialize");
    DelayedActionManager::Add(&AdsManager::BuildNetworks, 2.0f, "Initializing Ads");
}

void AdsManager::BuildNetworks() {
    const auto asset = LoadConfiguration<AdUnitsConfiguration>(MonetizationConfigurationsPath::AdUnits);
    flag = false;
    // Test mode changes the AdMob ids alone; AppLovin gets its configured ids either way.
    TestAds = asset.TestAds;
    // Made with make_shared because the controller takes weak handles to itself when it starts.
    auto max = std::make_shared<AdNetworkController>(
        std::vector<std::shared_ptr<AdUnit>>{std::make_shared<ApplovinInterstitial>(), std::make_shared<ApplovinRewarded>(),
                                             std::make_shared<ApplovinAppopen>(), std::make_shared<ApplovinBanner>(),
                                             std::make_shared<ApplovinMRec>()},
        std::make_shared<AdNetworkAppLovin>(), asset.Applovin);
    auto admob = std::make_shared<AdNetworkController>(
        std::vector<std::shared_ptr<AdUnit>>{std::make_shared<AdmobInterstitial>(), std::make_shared<AdmobRewarded>(),
                                             std::make_shared<AdmobAppOpen>(), std::make_shared<AdmobBanner>(),
                                             std::make_shared<AdmobMRec>()},
        std::make_shared<AdNetworkAdmob>(), TestAds ? MonetizationConstants::GetAdmobTestAds() : asset.Admob);
    adNetworks = {max, admob};
    for (const auto& network : adNetworks) {
        // Uses GetAdType2 because no unit has an id yet; GetAdType would skip them all and return
        // null with a warning.
        if (auto* banner = network->GetAdType2<BannerAdUnit>()) banner->SetBannerPosition(asset.BannerSettings);
        if (auto* mrec = network->GetAdType2<MRecAdUnit>()) mrec->SetMRecPosition(asset.BannerSettings);
    }
    // Done before the networks start, so the choice is in place before a unit receives its id.
    ShowAppOpenOnLoad(asset.ShowAppopenOnLoad);
    for (const auto& network : adNetworks) network->Initialize();
    // A named object, so it lives to the end of the function and covers the call below; an unnamed
    // temporary would be gone before it.
    InternalCall internal;
    ExtendInterstitialTime();
}

// Clears only the started mark, which lets Initialize run again; the networks stay until the next
// build replaces them.
void AdsManager::Dispose() { isInitialized_ = false; }

void AdsManager::Reset() {
    isInitialized_ = false;
    TestAds = false;
    BannerStatus = MRecStatus = false;
    BannerWasActive = MRecWasActive = false;
    // Releases this list's ownership of the controllers; callbacks still pending hold weak handles
    // and do nothing once their controller is gone.
    adNetworks.clear();
    flag = false;
    InterstitialTimer = 0;
    // Starts at 10, unlike the interstitial timer, which starts at 0.
    AppOpenTimer = 10;
    requests_.clear();
}

void ReportPaidImpression(const AdRevenueInfo& info) {
    // The isfinite test is needed for NaN, since NaN < 0 is false and would slip through. A
    // revenue of 0 is reported; -0.01 is logged and dropped.
    if (!std::isfinite(info.Revenue) || info.Revenue < 0) {
        engine::Log::Error("A paid {} impression of {} reported {} {}: not reported", AdFormatName(info.AdFormat),
                           info.Platform, info.Revenue, info.Currency);
        return;
    }
    AnalyticsManager::ReportAdRevenue(info);
}

}  // namespace game::monetization
