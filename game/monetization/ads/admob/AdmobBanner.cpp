/*
 * Runs one AdMob banner view from creation to destruction. HasBanner starts the load on demand,
 * and the service's events are passed to the main thread, where OnLoaded hands the decision back
 * to AdsManager. A handle of 0 means no view; hasBanner says that the current view has an ad, and
 * isLoading that a load is under way.
 */
#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/ads/UnitDispatch.h"
#include "game/monetization/ads/admob/AdmobUnits.h"
#include "game/monetization/ads/applovin/ApplovinUnits.h"
#include "game/monetization/runtime/Message.h"
#include "game/monetization/runtime/MonetizationConstants.h"

namespace game::monetization {

using platform::services::AdmobSize;

bool AdmobBanner::HasBanner() {
    if (hasBanner) return bannerView != 0;
    // The first question starts the load and still answers no; OnLoaded asks the manager again
    // once the ad is there.
    LoadBanner();
    return false;
}

void AdmobBanner::LoadBanner() {
    // A second load would destroy the view that the first one is still filling.
    if (isLoading) {
        Message::LogWarning(Tag::Admob, "Banner is already loading");
        return;
    }
    const AdmobSize size =
        bannerInfo.bannerSize == BannerSize::Simple_320x50 ? AdmobSize::Banner() : AdmobSize::AnchoredAdaptiveFullWidth();
    auto& admob = AdmobSdk();
    // A failed load leaves its view behind, so a retry must release it before the handle is
    // overwritten.
    if (bannerView) admob.DestroyView(bannerView);
    bannerView = admob.CreateBannerView(adUnitId, size, AdmobPositionOf(bannerInfo.BannerPosition));
    auto self = WeakUnit(this);
    platform::services::AdmobViewEvents events;
    events.OnBannerAdLoadFailed = [self](const platform::services::AdError&) {
        OnMainThread(self, [](AdmobBanner& b) { b.OnLoadFailed(); });
    };
    events.OnBannerAdLoaded = [self] { OnMainThread(self, [](AdmobBanner& b) { b.OnLoaded(); }); };
    events.OnAdClicked = [self] { OnMainThread(self, [](AdmobBanner&) { AdsManager::ExtendAppOpenTime(); }); };
    events.OnAdPaid = [self](const platform::services::AdValue& value) {
        // The value is captured by copy, because this work runs later than the event that
        // delivered it.
        OnMainThread(self, [value](AdmobBanner& b) { ReportAdmobPaid(AdFormat::Banner, b.unitId(), value, "none"); });
    };
    admob.SubscribeView(bannerView, std::move(events));
    admob.LoadView(bannerView, MonetizationConstants::CreateAdRequest());
    Message::Log(Tag::Admob, "Banner is loading with size {0}", BannerSizeName(bannerInfo.bannerSize));
    // Setting it after LoadView is enough: the events only queue work for a later tick, so
    // OnLoaded cannot clear it first.
    isLoading = true;
}

void AdmobBanner::ShowBanner() {
    if (bannerView) AdmobSdk().ShowView(bannerView);
    _isBannerActive = true;
    Message::Log(Tag::Admob, "Banner is showing");
}

void AdmobBanner::HideBanner() {
    _isBannerActive = false;
    if (bannerView) AdmobSdk().HideView(bannerView);
    Message::Log(Tag::Admob, "Banner is hidden");
}

void AdmobBanner::DestroyBanner() {
    if (bannerView) AdmobSdk().DestroyView(bannerView);
    bannerView = 0;
    hasBanner = false;
    _isBannerActive = false;
    // A load in flight dies with its view: the next request may load again.
    isLoading = false;
    Message::Log(Tag::Admob, "Banner is destroyed");
}

void AdmobBanner::RepositionBanner(BannerPosition position) {
    // Kept even without a view, so the next LoadBanner creates it at this position.
    bannerInfo.BannerPosition = position;
    if (bannerView) AdmobSdk().SetViewPosition(bannerView, AdmobPositionOf(position));
}

void AdmobBanner::OnLoaded() {
    isLoading = false;
    // Must be set before the manager is called: ShowBanner asks HasBanner, which would otherwise
    // start another load.
    hasBanner = true;
    _isBannerActive = true;
    Message::Log(Tag::Admob, "Banner ad loaded");
    // Going through the manager keeps the network order, so a ready unit of an earlier network
    // still wins over this one.
    if (AdsManager::BannerStatus) AdsManager::ShowBanner();
    else HideBanner();
}

void AdmobBanner::OnLoadFailed() {
    // Nothing is retried here; the next HasBanner starts a new load.
    isLoading = false;
    hasBanner = false;
    _isBannerActive = false;
    Message::LogError(Tag::Admob, "Banner failed to load.");
}

}  // namespace game::monetization
