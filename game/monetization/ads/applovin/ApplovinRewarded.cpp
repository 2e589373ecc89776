/*
 * Serves rewarded ads through MAX, holding the reward callback from the show until the reward
 * event runs it. A closed ad leads straight to the next load. A failed load gets one delayed
 * retry; after that, failures are not retried until HasRewarded finds an ad ready and allows it
 * again.
 */
#include <utility>

#include "game/monetization/ads/UnitDispatch.h"
#include "game/monetization/ads/applovin/ApplovinUnits.h"
#include "game/monetization/runtime/DelayedActionManager.h"

namespace game::monetization {

using platform::services::AdKind;
using platform::services::MaxAdInfo;
using platform::services::MaxErrorInfo;

void ApplovinRewarded::Initialize(const std::string& id) {
    adUnitId = id;
    if (IsAdUnitEmpty()) return;
    auto self = WeakUnit(this);
    platform::services::MaxFormatEvents events;
    // Closing says nothing about the reward, which has its own event; this one only loads the next
    // ad.
    events.OnAdHiddenEvent = [self](const std::string&, const MaxAdInfo&) {
        OnMainThread(self, [](ApplovinRewarded& u) { u.LoadRewarded(); });
    };
    events.OnAdLoadFailedEvent = [self](const std::string&, const MaxErrorInfo&) {
        OnMainThread(self, [](ApplovinRewarded& u) { u.OnLoadFailed(); });
    };
    events.OnAdRevenuePaidEvent = [self](const std::string&, const MaxAdInfo& info) {
        OnMainThread(self, [info](ApplovinRewarded& u) { u.OnRevenuePaid(info); });
    };
    events.OnAdReceivedRewardEvent = [self](const std::string&, const MaxAdInfo&) {
        OnMainThread(self, [](ApplovinRewarded& u) { u.OnReceivedReward(); });
    };
    MaxSdk().Subscribe(AdKind::Rewarded, std::move(events));
    LoadRewarded();
}

bool ApplovinRewarded::HasRewarded(bool doRequest) {
    if (IsAdUnitEmpty()) return false;
    if (MaxSdk().IsAdReady(AdKind::Rewarded, adUnitId)) {
        // An ad got through, so the next failure earns a retry again.
        requestAdOnFail = true;
        return true;
    }
    if (doRequest) LoadRewarded();
    // False even when a load was just requested; the caller has to ask again.
    return false;
}

void ApplovinRewarded::ShowRewarded(const std::string& placement, AdCallback onRewardedCallback) {
    placementName = placement;
    onRewardComplete = std::move(onRewardedCallback);
    MaxSdk().ShowAd(AdKind::Rewarded, adUnitId, placementName);
}

void ApplovinRewarded::LoadRewarded() {
    if (!IsAdUnitEmpty()) MaxSdk().LoadAd(AdKind::Rewarded, adUnitId);
}

void ApplovinRewarded::OnLoadFailed() {
    if (!requestAdOnFail) return;  // after the one retry, loads come from requests
    // Cleared before the retry is queued: if the retry fails too, OnLoadFailed returns at its
    // first line and no chain of 2-second retries builds up.
    requestAdOnFail = false;
    auto self = WeakUnit(this);
    DelayedActionManager::Add(
        [self] {
            // A destroyed unit gives an empty pointer, and the retry is dropped.
            if (auto u = self.lock()) u->LoadRewarded();
        },
        2.0f);
}

void ApplovinRewarded::OnReceivedReward() {
    // One reward per show, however many reward events come.
    if (auto reward = std::exchange(onRewardComplete, nullptr)) reward();
}

void ApplovinRewarded::OnRevenuePaid(const MaxAdInfo& info) {
    ReportPaidImpression({AdFormat::Rewarded, AdPlatforms::APPLOVIN, info.NetworkName, info.AdUnitIdentifier, "USD", info.Revenue,
                          placementName});
}

}  // namespace game::monetization
