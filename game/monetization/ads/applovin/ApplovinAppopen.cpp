/*
 * Runs full-screen app-open ads through MAX. Setting the id subscribes to the events and starts
 * the first load; closing an ad starts the next one. The visible flag, set when the ad is
 * displayed and cleared when it is hidden, blocks loads and readiness answers in between. Banners
 * are hidden for the show and resumed when it closes or fails.
 */
#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/ads/UnitDispatch.h"
#include "game/monetization/ads/applovin/ApplovinUnits.h"
#include "game/monetization/runtime/Message.h"

namespace game::monetization {

using platform::services::AdKind;
using platform::services::MaxAdInfo;
using platform::services::MaxErrorInfo;

void ApplovinAppopen::Initialize(const std::string& id) {
    adUnitId = id;
    if (IsAdUnitEmpty()) return;
    auto self = WeakUnit(this);
    platform::services::MaxFormatEvents events;
    events.OnAdLoadedEvent = [self](const std::string&, const MaxAdInfo&) {
        OnMainThread(self, [](ApplovinAppopen& u) { u.OnLoaded(); });
    };
    events.OnAdHiddenEvent = [self](const std::string&, const MaxAdInfo&) {
        OnMainThread(self, [](ApplovinAppopen& u) { u.OnHidden(); });
    };
    events.OnAdDisplayedEvent = [self](const std::string&, const MaxAdInfo&) {
        OnMainThread(self, [](ApplovinAppopen& u) { u.OnDisplayed(); });
    };
    events.OnAdDisplayFailedEvent = [self](const std::string&, const MaxErrorInfo&, const MaxAdInfo&) {
        OnMainThread(self, [](ApplovinAppopen& u) { u.OnDisplayFailed(); });
    };
    events.OnAdRevenuePaidEvent = [self](const std::string&, const MaxAdInfo& info) {
        OnMainThread(self, [info](ApplovinAppopen& u) { u.OnRevenuePaid(info); });
    };
    // Subscribed before the load, so that its loaded event isn't missed.
    MaxSdk().Subscribe(AdKind::AppOpen, std::move(events));
    LoadAppOpen();
}

bool ApplovinAppopen::HasAppOpen(bool doRequest) {
    // While an ad is on screen the answer is no, without asking MAX or starting a load.
    if (IsAdUnitEmpty() || isAppOpenVisible) return false;
    const bool ready = MaxSdk().IsAdReady(AdKind::AppOpen, adUnitId);
    if (!ready && doRequest) LoadAppOpen();
    return ready;
}

void ApplovinAppopen::ShowAppOpen(const std::string& placement) {
    // Kept because the revenue event comes later and is reported with this placement.
    placementName = placement;
    AdsManager::HideAllBanners();
    MaxSdk().ShowAd(AdKind::AppOpen, adUnitId, placementName);
    Message::Log(Tag::Applovin, "Appopen Showed: " + placementName);
}

void ApplovinAppopen::LoadAppOpen() {
    if (!IsAdUnitEmpty() && !isAppOpenVisible) MaxSdk().LoadAd(AdKind::AppOpen, adUnitId);
}

void ApplovinAppopen::OnLoaded() {
    // Normally a load just leaves the ad ready; with this flag set, the ad is shown as soon as it
    // arrives.
    if (!showAppOpenOnLoad) return;
    AdsManager::ShowAppOpenOnLoad(false);
    AdsManager::ExtendAppOpenTime();
    ShowAppOpen("on_first_load");
}

void ApplovinAppopen::OnDisplayFailed() {
    // The banner and MREC hidden for this show come back at once.
    AdsManager::ResumeAllBanners();
}

void ApplovinAppopen::OnHidden() {
    Message::Log(Tag::Applovin, "Appopen Closed");
    AdsManager::ResumeAllBanners();
    // Must be cleared before LoadAppOpen, which does nothing while the flag is set.
    isAppOpenVisible = false;
    LoadAppOpen();
}

void ApplovinAppopen::OnRevenuePaid(const MaxAdInfo& info) {
    ReportPaidImpression({AdFormat::AppOpen, AdPlatforms::APPLOVIN, info.NetworkName, info.AdUnitIdentifier, "USD", info.Revenue,
                          placementName});
}

}  // namespace game::monetization
