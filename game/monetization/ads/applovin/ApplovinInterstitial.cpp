/*
 * Keeps interstitials coming through MAX: the first load starts when the unit gets its id, and
 * closing an ad starts the next. Failed loads are retried with a growing delay until one succeeds
 * and resets the counter. A show stores the placement for the revenue report and the close
 * callback for the hidden event.
 */
#include <algorithm>
#include <utility>

#include "game/monetization/ads/UnitDispatch.h"
#include "game/monetization/ads/applovin/ApplovinUnits.h"
#include "game/monetization/runtime/DelayedActionManager.h"

namespace game::monetization {

using platform::services::AdKind;
using platform::services::MaxAdInfo;
using platform::services::MaxErrorInfo;

void ApplovinInterstitial::Initialize(const std::string& id) {
    adUnitId = id;
    if (IsAdUnitEmpty()) return;
    auto self = WeakUnit(this);
    platform::services::MaxFormatEvents events;
    events.OnAdLoadedEvent = [self](const std::string&, const MaxAdInfo&) {
        OnMainThread(self, [](ApplovinInterstitial& u) { u.OnLoaded(); });
    };
    events.OnAdLoadFailedEvent = [self](const std::string&, const MaxErrorInfo&) {
        OnMainThread(self, [](ApplovinInterstitial& u) { u.OnLoadFailed(); });
    };
    events.OnAdHiddenEvent = [self](const std::string&, const MaxAdInfo&) {
        OnMainThread(self, [](ApplovinInterstitial& u) { u.OnHidden(); });
    };
    events.OnAdRevenuePaidEvent = [self](const std::string&, const MaxAdInfo& info) {
        OnMainThread(self, [info](ApplovinInterstitial& u) { u.OnRevenuePaid(info); });
    };
    MaxSdk().Subscribe(AdKind::Interstitial, std::move(events));
    LoadInterstitial();
}

bool ApplovinInterstitial::HasInterstitial(bool doRequest) {
    if (IsAdUnitEmpty()) return false;
    const bool ready = MaxSdk().IsAdReady(AdKind::Interstitial, adUnitId);
    // Asking for a load doesn't change the answer: false is still returned, and the caller has to
    // check again.
    if (!ready && doRequest) LoadInterstitial();
    return ready;
}

void ApplovinInterstitial::ShowInterstitial(const std::string& placement, AdCallback onClosed) {
    placementName = placement;
    onAdClosed = std::move(onClosed);
    MaxSdk().ShowAd(AdKind::Interstitial, adUnitId, placementName);
}

void ApplovinInterstitial::LoadInterstitial() {
    if (!IsAdUnitEmpty()) MaxSdk().LoadAd(AdKind::Interstitial, adUnitId);
}

void ApplovinInterstitial::OnLoadFailed() {
    ++retryAttempt;
    // The counter is raised first, so the first failure waits 2 s, not 1; the third waits 1 << 3 =
    // 8 s. Capping the exponent at 6 also keeps the shift in range when the counter goes higher.
    const float delay = float(1 << std::min(6, retryAttempt));  // 2, 4, ... 64 s, then 64 s
    // Weak, as the unit may be destroyed during a wait of up to 64 s; the retry then does nothing.
    auto self = WeakUnit(this);
    DelayedActionManager::Add(
        [self] {
            if (auto u = self.lock()) u->LoadInterstitial();
        },
        delay);
}

// The member is emptied before the callback runs, so a callback that starts another show can store
// a new one without losing it.
void ApplovinInterstitial::OnHidden() {
    LoadInterstitial();
    // Once per show, however many close events come.
    if (auto closed = std::exchange(onAdClosed, nullptr)) closed();
}

void ApplovinInterstitial::OnRevenuePaid(const MaxAdInfo& info) {
    ReportPaidImpression({AdFormat::Interstitial, AdPlatforms::APPLOVIN, info.NetworkName, info.AdUnitIdentifier, "USD",
                          info.Revenue, placementName});
}

}  // namespace game::monetization
