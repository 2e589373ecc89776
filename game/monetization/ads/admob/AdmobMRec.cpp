/*
 * Runs one AdMob MREC view of fixed size, from the load on demand to its destruction. HasMRec
 * starts a load when no ad is there, and OnLoaded then lets AdsManager decide by MRecStatus
 * whether the view is shown. The handle, hasMrec and isLoading have to change together, since
 * HasMRec and LoadMRec choose their path by them.
 */
#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/ads/UnitDispatch.h"
#include "game/monetization/ads/admob/AdmobUnits.h"
#include "game/monetization/runtime/Message.h"
#include "game/monetization/runtime/MonetizationConstants.h"

namespace game::monetization {

bool AdmobMRec::HasMRec() {
    if (hasMrec) return mrecView != 0;
    LoadMRec();
    return false;
}

void AdmobMRec::LoadMRec() {
    // Repeated questions during a load end here, so the view being filled is kept.
    if (isLoading) {
        Message::LogWarning(Tag::Admob, "MRec is already loading");
        return;
    }
    auto& admob = AdmobSdk();
    // After a failed load the old view still exists and is released before a new one replaces its
    // handle.
    if (mrecView) admob.DestroyView(mrecView);
    mrecView = admob.CreateBannerView(adUnitId, platform::services::AdmobSize::MediumRectangle(),
                                      AdmobPositionOf(bannerInfo.MrecPosition));
    auto self = WeakUnit(this);
    platform::services::AdmobViewEvents events;
    events.OnBannerAdLoadFailed = [self](const platform::services::AdError&) {
        OnMainThread(self, [](AdmobMRec& m) { m.OnLoadFailed(); });
    };
    events.OnBannerAdLoaded = [self] { OnMainThread(self, [](AdmobMRec& m) { m.OnLoaded(); }); };
    events.OnAdClicked = [self] { OnMainThread(self, [](AdmobMRec&) { AdsManager::ExtendAppOpenTime(); }); };
    events.OnAdPaid = [self](const platform::services::AdValue& value) {
        OnMainThread(self, [value](AdmobMRec& m) { ReportAdmobPaid(AdFormat::MRec, m.unitId(), value, "none"); });
    };
    admob.SubscribeView(mrecView, std::move(events));
    admob.LoadView(mrecView, MonetizationConstants::CreateAdRequest());
    Message::Log(Tag::Admob, "MRec is loading with size (300x250)");
    // The events only queue work for a later tick, so none of them can clear this before it is
    // set.
    isLoading = true;
}

void AdmobMRec::ShowMRec() {
    if (mrecView) AdmobSdk().ShowView(mrecView);
    Message::Log(Tag::Admob, "MRec is showing");
}

void AdmobMRec::HideMRec() {
    if (mrecView) AdmobSdk().HideView(mrecView);
    Message::Log(Tag::Admob, "MRec is hidden");
}

void AdmobMRec::DestroyMRec() {
    if (mrecView) AdmobSdk().DestroyView(mrecView);
    mrecView = 0;
    hasMrec = false;
    // Without this, a destroy during a load would block the loads that follow.
    isLoading = false;
    Message::Log(Tag::Admob, "MRec is destroyed");
}

void AdmobMRec::RepositionMRec(MRecPosition position) {
    // Remembered without a view too, for the next LoadMRec to use.
    bannerInfo.MrecPosition = position;
    if (mrecView) AdmobSdk().SetViewPosition(mrecView, AdmobPositionOf(position));
}

void AdmobMRec::OnLoaded() {
    isLoading = false;
    // Set before ShowMRec, which asks HasMRec; a false value there would load again.
    hasMrec = true;
    Message::Log(Tag::Admob, "MRec ad loaded");
    if (AdsManager::MRecStatus) AdsManager::ShowMRec();
    else HideMRec();
}

void AdmobMRec::OnLoadFailed() {
    // The next HasMRec may now try again; the failed view stays until then.
    isLoading = false;
    hasMrec = false;
    Message::LogError(Tag::Admob, "MRec failed to load.");
}

}  // namespace game::monetization
