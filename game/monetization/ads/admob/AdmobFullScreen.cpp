/*
 * Loads, shows and replaces AdMob's interstitial, rewarded and app-open ads. Each unit holds one
 * ad handle, with 0 for none; Initialize starts the first load, the result arrives through
 * LoadFor, and closing the ad starts the next load. Events come from the service and are passed to
 * the main thread before they touch a unit. Interstitial and rewarded units stop after a failed
 * load, while the app-open unit can load again when it is next asked for an ad.
 */
#include <utility>

#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/ads/UnitDispatch.h"
#include "game/monetization/ads/admob/AdmobUnits.h"
#include "game/monetization/runtime/Message.h"
#include "game/monetization/runtime/MonetizationConstants.h"

namespace game::monetization {

using platform::services::AdError;
using platform::services::AdKind;
using platform::services::AdValue;

namespace {

// Loads one full-screen ad; the answer reaches the unit on the main thread.
template <class Unit>
void LoadFor(Unit* unit, AdKind kind, void (Unit::*onResult)(int)) {
    auto self = WeakUnit(unit);
    AdmobSdk().LoadFullScreenAd(kind, unit->unitId(), MonetizationConstants::CreateAdRequest(),
                                [self, onResult](int ad, std::optional<AdError>) {
                                    // The error is not passed on: the units tell a failure by a
                                    // handle of 0. The member pointer lets the three formats share
                                    // this one route.
                                    OnMainThread(self, [ad, onResult](Unit& u) { (u.*onResult)(ad); });
                                });
}

}  // namespace

// ---- interstitial ----

void AdmobInterstitial::Initialize(const std::string& id) {
    adUnitId = id;
    if (!IsAdUnitEmpty()) LoadInterstitial();
}

// The argument is ignored, so asking here does not start a load.
bool AdmobInterstitial::HasInterstitial(bool) {
    if (IsAdUnitEmpty()) return false;
    return interstitialAd != 0 && AdmobSdk().CanShowAd(interstitialAd);
}

void AdmobInterstitial::ShowInterstitial(const std::string& placement, AdCallback onClosed) {
    // Both are stored before the show, since the paid and closed events read them later.
    placementName = placement;
    onAdClosed = std::move(onClosed);
    if (interstitialAd) AdmobSdk().ShowFullScreenAd(interstitialAd);
}

void AdmobInterstitial::LoadInterstitial() {
    if (IsAdUnitEmpty()) return;
    if (interstitialAd) AdmobSdk().DestroyFullScreenAd(interstitialAd);
    // Cleared at once, so HasInterstitial answers no until the new ad arrives.
    interstitialAd = 0;
    LoadFor(this, AdKind::Interstitial, &AdmobInterstitial::OnLoaded);
}

void AdmobInterstitial::OnLoaded(int ad) {
    if (!ad) return;  // no retry: AdMob serves no more interstitials in this run
    interstitialAd = ad;
    auto self = WeakUnit(this);
    platform::services::AdmobFullScreenEvents events;
    events.OnAdPaid = [self](const AdValue& v) {
        OnMainThread(self, [v](AdmobInterstitial& u) { ReportAdmobPaid(AdFormat::Interstitial, u.unitId(), v, u.placement()); });
    };
    events.OnAdFullScreenContentClosed = [self] { OnMainThread(self, [](AdmobInterstitial& u) { u.OnClosed(); }); };
    // Subscribed as soon as the ad is loaded, so the handlers are in place before it can be shown.
    AdmobSdk().SubscribeFullScreen(ad, std::move(events));
}

void AdmobInterstitial::OnClosed() {
    LoadInterstitial();
    // The exchange empties the member before the call, so a callback runs at most once, and one
    // that starts another show does not have its new callback wiped afterwards.
    if (auto closed = std::exchange(onAdClosed, nullptr)) closed();
}

// ---- rewarded ----

void AdmobRewarded::Initialize(const std::string& id) {
    adUnitId = id;
    if (!IsAdUnitEmpty()) LoadRewarded();
}

bool AdmobRewarded::HasRewarded(bool) {
    if (IsAdUnitEmpty()) return false;
    return rewardedAd != 0 && AdmobSdk().CanShowAd(rewardedAd);
}

void AdmobRewarded::ShowRewarded(const std::string& placement, AdCallback onRewardedCallback) {
    placementName = placement;
    onRewardComplete = std::move(onRewardedCallback);
    if (!rewardedAd) return;
    auto self = WeakUnit(this);
    // The reward has its own callback, apart from the closed event. The reload on close leaves
    // onRewardComplete alone, so a reward that arrives after the close is still given.
    AdmobSdk().ShowFullScreenAd(rewardedAd, [self] { OnMainThread(self, [](AdmobRewarded& u) { u.OnEarnedReward(); }); });
}

void AdmobRewarded::LoadRewarded() {
    if (IsAdUnitEmpty()) return;
    if (rewardedAd) AdmobSdk().DestroyFullScreenAd(rewardedAd);
    rewardedAd = 0;
    LoadFor(this, AdKind::Rewarded, &AdmobRewarded::OnLoaded);
}

void AdmobRewarded::OnLoaded(int ad) {
    if (!ad) return;  // never retried
    rewardedAd = ad;
    auto self = WeakUnit(this);
    platform::services::AdmobFullScreenEvents events;
    events.OnAdPaid = [self](const AdValue& v) {
        OnMainThread(self, [v](AdmobRewarded& u) { ReportAdmobPaid(AdFormat::Rewarded, u.unitId(), v, u.placement()); });
    };
    events.OnAdFullScreenContentClosed = [self] { OnMainThread(self, [](AdmobRewarded& u) { u.LoadRewarded(); }); };
    AdmobSdk().SubscribeFullScreen(ad, std::move(events));
}

void AdmobRewarded::OnEarnedReward() {
    // Emptied before it runs, so a second report for the same show gives nothing.
    if (auto reward = std::exchange(onRewardComplete, nullptr)) reward();
}

// ---- app-open ----

void AdmobAppOpen::Initialize(const std::string& id) {
    adUnitId = id;
    if (!IsAdUnitEmpty()) LoadAppOpen();
}

bool AdmobAppOpen::HasAppOpen(bool doRequest) {
    if (IsAdUnitEmpty() || isAppOpenVisible || isLoadingAd) return false;
    const bool ready = appOpenAd != 0 && AdmobSdk().CanShowAd(appOpenAd);
    // With no ad and doRequest true a load starts, but this call still answers no; the ad can be
    // used by a later request.
    if (!ready && doRequest) LoadAppOpen();
    return ready;
}

void AdmobAppOpen::ShowAppOpen(const std::string& placement) {
    Message::Log(Tag::Admob, "Appopen Showed: " + placement);
    placementName = placement;
    // Hidden before the ad starts; OnClosed or OnFailedToShow brings them back.
    AdsManager::HideAllBanners();
    if (appOpenAd) AdmobSdk().ShowFullScreenAd(appOpenAd);
}

void AdmobAppOpen::LoadAppOpen() {
    // These checks keep an ad on screen from being destroyed and a second load from starting
    // beside the first.
    if (IsAdUnitEmpty() || isAppOpenVisible || isLoadingAd) return;
    isLoadingAd = true;
    if (appOpenAd) AdmobSdk().DestroyFullScreenAd(appOpenAd);
    appOpenAd = 0;
    LoadFor(this, AdKind::AppOpen, &AdmobAppOpen::OnLoadResult);
}

void AdmobAppOpen::OnLoadResult(int ad) {
    // Cleared for success and failure alike; left set, it would make HasAppOpen and LoadAppOpen
    // return early from then on.
    isLoadingAd = false;
    if (!ad) {
        Destroy();
        return;
    }
    appOpenAd = ad;
    auto self = WeakUnit(this);
    platform::services::AdmobFullScreenEvents events;
    events.OnAdFullScreenContentOpened = [self] { OnMainThread(self, [](AdmobAppOpen& u) { u.OnOpened(); }); };
    events.OnAdFullScreenContentClosed = [self] { OnMainThread(self, [](AdmobAppOpen& u) { u.OnClosed(); }); };
    events.OnAdFullScreenContentFailed = [self](const AdError&) {
        OnMainThread(self, [](AdmobAppOpen& u) { u.OnFailedToShow(); });
    };
    events.OnAdPaid = [self](const AdValue& v) {
        OnMainThread(self, [v](AdmobAppOpen& u) { ReportAdmobPaid(AdFormat::AppOpen, u.unitId(), v, u.placement()); });
    };
    AdmobSdk().SubscribeFullScreen(ad, std::move(events));
    if (showAppOpenOnLoad) {
        // The on-load show is switched off first, so the ad loaded after this one closes waits for
        // a request. This path does not pass through AdsManager::ShowAppOpen, so it has to move
        // the app-open time itself.
        AdsManager::ShowAppOpenOnLoad(false);
        AdsManager::ExtendAppOpenTime();
        ShowAppOpen("on_first_load");
    }
}

void AdmobAppOpen::Destroy() {
    isAppOpenVisible = false;
    if (appOpenAd) AdmobSdk().DestroyFullScreenAd(appOpenAd);
    appOpenAd = 0;
}

void AdmobAppOpen::OnClosed() {
    Message::Log(Tag::Admob, "Appopen Closed");
    AdsManager::ResumeAllBanners();
    // Destroy must come before the load, because LoadAppOpen does nothing while isAppOpenVisible
    // is set.
    Destroy();
    LoadAppOpen();
}

void AdmobAppOpen::OnFailedToShow() {
    // No new load starts here; the next HasAppOpen(true) does that.
    Destroy();
    // The banner and MREC hidden for this show come back.
    AdsManager::ResumeAllBanners();
}

}  // namespace game::monetization
