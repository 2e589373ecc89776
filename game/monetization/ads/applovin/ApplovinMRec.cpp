/*
 * Handles the medium rectangle ad on MAX, with one view reused throughout. The loading flag allows
 * one requested load at a time and is cleared by either load event. Visibility follows
 * AdsManager::MRecStatus: a finished load shows or hides the view by it, and a failure schedules a
 * delayed check of it. Auto-refresh runs after a success and stops after a failure.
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
const char* RefreshName(ApplovinMRec::AutoRefresh v) {
    return v == ApplovinMRec::AutoRefresh::Enabled ? "Enabled" : v == ApplovinMRec::AutoRefresh::Disabled ? "Disabled" : "NotSet";
}
}  // namespace

void ApplovinMRec::Initialize(const std::string& id) {
    adUnitId = id;
    auto self = WeakUnit(this);
    platform::services::MaxFormatEvents events;
    events.OnAdLoadedEvent = [self](const std::string&, const MaxAdInfo&) { OnMainThread(self, [](ApplovinMRec& m) { m.OnLoaded(); }); };
    events.OnAdLoadFailedEvent = [self](const std::string&, const MaxErrorInfo& e) {
        OnMainThread(self, [message = e.Message](ApplovinMRec& m) { m.OnLoadFailed(message); });
    };
    events.OnAdRevenuePaidEvent = [self](const std::string&, const MaxAdInfo& info) {
        OnMainThread(self, [info](ApplovinMRec& m) { m.OnRevenuePaid(info); });
    };
    events.OnAdClickedEvent = [self](const std::string&, const MaxAdInfo&) {
        OnMainThread(self, [](ApplovinMRec&) { AdsManager::ExtendAppOpenTime(); });
    };
    // Handlers go in before the view is created, because creating it starts loading.
    MaxSdk().Subscribe(AdKind::MRec, std::move(events));
    MaxSdk().CreateAdView(AdKind::MRec, adUnitId, MaxMRecPosition(bannerInfo.MrecPosition));
    SetMRecAutoRefreshStatus(AutoRefresh::Enabled);
    Message::Log(Tag::Applovin, "MRec IS CREATED & LOADING");
    // Marks the load begun by CreateAdView; without it an early HasMRec would request a second
    // one.
    isLoading = true;
}

void ApplovinMRec::SetMRecAutoRefreshStatus(AutoRefresh value) {
    // Skips MAX when nothing changes. For example, the refresh enabled in Initialize makes the
    // same call in a first OnLoaded return here.
    if (refreshStatus != AutoRefresh::NotSet && refreshStatus == value) return;
    refreshStatus = value;
    Message::LogWarning(Tag::Applovin, std::string("MRec REFRESH : ") + RefreshName(value));
    if (value == AutoRefresh::Enabled) MaxSdk().StartAdViewAutoRefresh(AdKind::MRec, adUnitId);
    else MaxSdk().StopAdViewAutoRefresh(AdKind::MRec, adUnitId);
}

bool ApplovinMRec::HasMRec() {
    // Taken before LoadMRec, so false means none was loaded when asked, even though a load may now
    // be under way.
    const bool had = hasMrec;
    if (!hasMrec) LoadMRec();
    return had;
}

void ApplovinMRec::LoadMRec() {
    if (isLoading) {
        Message::LogWarning(Tag::Applovin, "MRec IS ALREADY LOADING");
        return;
    }
    isLoading = true;
    Message::LogWarning(Tag::Applovin, "MRec IS LOADING");
    MaxSdk().LoadAdView(AdKind::MRec, adUnitId);
}

void ApplovinMRec::ShowMRec() {
    Message::Log(Tag::Applovin, "MRec IS SHOWING");
    MaxSdk().ShowAdView(AdKind::MRec, adUnitId);
}

void ApplovinMRec::HideMRec() {
    Message::Log(Tag::Applovin, "MRec IS HIDDEN");
    MaxSdk().HideAdView(AdKind::MRec, adUnitId);
}

void ApplovinMRec::DestroyMRec() {
    Message::Log(Tag::Applovin, "MRec IS DESTROYED");
    HideMRec();  // made once, only hidden after
}

void ApplovinMRec::RepositionMRec(MRecPosition position) {
    // bannerInfo holds the position too, so it agrees with the view after a move.
    bannerInfo.MrecPosition = position;
    MaxSdk().UpdateAdViewPosition(AdKind::MRec, adUnitId, MaxMRecPosition(position));
}

void ApplovinMRec::OnLoaded() {
    isLoading = false;
    hasMrec = true;
    Message::Log(Tag::Applovin, "MRec IS LOADED");
    SetMRecAutoRefreshStatus(AutoRefresh::Enabled);
    // An MREC that arrives after the game stopped wanting it is hidden, not shown.
    if (AdsManager::MRecStatus) AdsManager::ShowMRec();
    else HideMRec();
}

void ApplovinMRec::OnLoadFailed(const std::string& message) {
    isLoading = false;
    hasMrec = false;
    SetMRecAutoRefreshStatus(AutoRefresh::Disabled);
    HideMRec();
    Message::LogError(Tag::Applovin, "MRec FAILED TO LOAD : " + message);
    DelayedActionManager::Add(
        [] {
            // Stays in scope until the lambda ends, so it covers the ShowMRec call.
            AdsManager::InternalCall internal;
            if (AdsManager::MRecStatus) AdsManager::ShowMRec();
        },
        3.0f, "Retry MAX MRec");
}

void ApplovinMRec::OnRevenuePaid(const MaxAdInfo& info) {
    // MREC shows take no placement name, hence the constant.
    ReportPaidImpression({AdFormat::MRec, AdPlatforms::APPLOVIN, info.NetworkName, info.AdUnitIdentifier, "USD", info.Revenue, "none"});
}

}  // namespace game::monetization
