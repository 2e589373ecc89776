/*
 * Drives a single MAX banner view: Initialize creates it, and from then on it is shown, hidden,
 * moved or reloaded. Load results arrive as events that clear the loading flag and switch
 * auto-refresh on or off. Whether the banner appears depends on AdsManager::BannerStatus, read
 * when a load succeeds and again when the retry after a failure fires.
 */
#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/ads/UnitDispatch.h"
#include "game/monetization/ads/applovin/ApplovinUnits.h"
#include "game/monetization/runtime/DelayedActionManager.h"
#include "game/monetization/runtime/Message.h"

namespace game::monetization {

using platform::services::AdKind;
using platform::services::MaxAdInfo;
using platform::services::MaxErrorInfo;

namespace {
const char* RefreshName(ApplovinBanner::AutoRefresh v) {
    return v == ApplovinBanner::AutoRefresh::Enabled ? "Enabled" : v == ApplovinBanner::AutoRefresh::Disabled ? "Disabled" : "NotSet";
}
}  // namespace

void ApplovinBanner::Initialize(const std::string& id) {
    adUnitId = id;
    auto self = WeakUnit(this);
    platform::services::MaxFormatEvents events;
    events.OnAdLoadedEvent = [self](const std::string&, const MaxAdInfo&) { OnMainThread(self, [](ApplovinBanner& b) { b.OnLoaded(); }); };
    events.OnAdLoadFailedEvent = [self](const std::string&, const MaxErrorInfo& e) {
        OnMainThread(self, [message = e.Message](ApplovinBanner& b) { b.OnLoadFailed(message); });
    };
    events.OnAdRevenuePaidEvent = [self](const std::string&, const MaxAdInfo& info) {
        OnMainThread(self, [info](ApplovinBanner& b) { b.OnRevenuePaid(info); });
    };
    events.OnAdClickedEvent = [self](const std::string&, const MaxAdInfo&) {
        OnMainThread(self, [](ApplovinBanner&) { AdsManager::ExtendAppOpenTime(); });
    };
    auto& max = MaxSdk();
    max.Subscribe(AdKind::Banner, std::move(events));
    max.CreateAdView(AdKind::Banner, adUnitId, MaxBannerPosition(bannerInfo.BannerPosition));
    // The simple size pins the width to 320; any other size asks MAX for an adaptive banner.
    if (bannerInfo.bannerSize == BannerSize::Simple_320x50) max.SetBannerWidth(adUnitId, 320);
    else max.SetBannerExtraParameter(adUnitId, "adaptive_banner", "true");
    SetBannerAutoRefreshStatus(AutoRefresh::Enabled);
    Message::Log(Tag::Applovin, "BANNER IS CREATED & LOADING, SIZE : {0}, Position : {1}", BannerSizeName(bannerInfo.bannerSize),
                 BannerPositionName(bannerInfo.BannerPosition));
    // Creating the view already begins a load, so LoadBanner refuses another until OnLoaded or
    // OnLoadFailed clears this.
    isLoading = true;
}

void ApplovinBanner::SetBannerAutoRefreshStatus(AutoRefresh value) {
    // Repeating the current state does nothing: Enabled after Enabled returns here, Disabled after
    // Enabled goes on to MAX. The first call gets through because the status starts as NotSet.
    if (refreshStatus != AutoRefresh::NotSet && refreshStatus == value) return;
    refreshStatus = value;
    Message::LogWarning(Tag::Applovin, std::string("BANNER REFRESH : ") + RefreshName(value));
    if (value == AutoRefresh::Enabled) MaxSdk().StartAdViewAutoRefresh(AdKind::Banner, adUnitId);
    else MaxSdk().StopAdViewAutoRefresh(AdKind::Banner, adUnitId);
}

bool ApplovinBanner::HasBanner() {
    // The answer is the state before this call. When there is no banner it asks for a load and
    // still returns false, so callers must ask again later.
    const bool had = hasBanner;
    if (!hasBanner) LoadBanner();
    return had;
}

void ApplovinBanner::LoadBanner() {
    if (isLoading) {
        Message::LogWarning(Tag::Applovin, "BANNER IS ALREADY LOADING");
        return;
    }
    isLoading = true;
    Message::LogWarning(Tag::Applovin, "BANNER IS LOADING");
    MaxSdk().LoadAdView(AdKind::Banner, adUnitId);
}

void ApplovinBanner::ShowBanner() {
    Message::Log(Tag::Applovin, "BANNER IS SHOWING");
    _isBannerActive = true;
    MaxSdk().ShowAdView(AdKind::Banner, adUnitId);
}

void ApplovinBanner::HideBanner() {
    Message::Log(Tag::Applovin, "BANNER IS HIDDEN");
    _isBannerActive = false;
    MaxSdk().HideAdView(AdKind::Banner, adUnitId);
}

void ApplovinBanner::DestroyBanner() {
    Message::Log(Tag::Applovin, "BANNER IS DESTROYED");
    HideBanner();  // a MAX banner is made once and only hidden after
}

void ApplovinBanner::RepositionBanner(BannerPosition position) {
    bannerInfo.BannerPosition = position;
    MaxSdk().UpdateAdViewPosition(AdKind::Banner, adUnitId, MaxBannerPosition(position));
}

void ApplovinBanner::OnLoaded() {
    isLoading = false;
    hasBanner = true;
    Message::Log(Tag::Applovin, "BANNER IS LOADED");
    SetBannerAutoRefreshStatus(AutoRefresh::Enabled);
    // The wish to show may have changed while the ad was loading, so the current status decides;
    // the view is hidden explicitly when no banner is wanted.
    if (AdsManager::BannerStatus) AdsManager::ShowBanner();
    else HideBanner();
}

void ApplovinBanner::OnLoadFailed(const std::string& message) {
    isLoading = false;
    hasBanner = false;
    _isBannerActive = false;
    // Stops MAX from refreshing a view whose load failed; the next successful load turns refresh
    // on again.
    SetBannerAutoRefreshStatus(AutoRefresh::Disabled);
    HideBanner();
    Message::LogError(Tag::Applovin, "BANNER FAILED TO LOAD : " + message);
    // Each failure queues one retry, 3 seconds later, which acts only if the banner is still
    // wanted. The lambda captures no unit, so it may run after this one is gone.
    DelayedActionManager::Add(
        [] {
            AdsManager::InternalCall internal;
            if (AdsManager::BannerStatus) AdsManager::ShowBanner();
        },
        3.0f, "Retry MAX banner");
}

void ApplovinBanner::OnRevenuePaid(const MaxAdInfo& info) {
    // Show requests carry no placement for banners, so a fixed text fills that field.
    ReportPaidImpression({AdFormat::Banner, AdPlatforms::APPLOVIN, info.NetworkName, info.AdUnitIdentifier, "USD", info.Revenue,
                          "adaptive"});
}

}  // namespace game::monetization
