/*
 * Defines the calls, records and events through which ads are loaded and shown by format and unit.
 * A caller subscribes its handlers, calls InitializeSdk, then creates views for banners and MRECs
 * or loads and shows full-screen ads. Apart from IsAdReady the calls return nothing, so outcomes
 * have to be followed through the events.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/services/ads/AdSimTypes.h"

namespace platform::services {

// What the game calls on the MAX-like mediation service. Ads are keyed by ad unit id; its
// events arrive on a thread of the service's own, per format, for every unit of the format.

enum class MaxAdViewPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };
const char* MaxAdViewPositionName(MaxAdViewPosition p);

struct MaxSdkConfiguration {
    std::string CountryCode;
    bool IsSuccessfullyInitialized = false;
};

// MaxSim passes a Revenue only with OnAdRevenuePaidEvent, and a Placement only with the events of
// a shown full-screen ad.
struct MaxAdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0;
};

// MaxSim uses code 204 for a failed load and -23 for a failed display.
struct MaxErrorInfo {
    int Code = 0;
    std::string Message;
};

// One format's events; a missing handler is not called.
struct MaxFormatEvents {
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> OnAdLoadedEvent;
    std::function<void(const std::string& adUnitId, const MaxErrorInfo&)> OnAdLoadFailedEvent;
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> OnAdDisplayedEvent;
    std::function<void(const std::string& adUnitId, const MaxErrorInfo&, const MaxAdInfo&)> OnAdDisplayFailedEvent;
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> OnAdHiddenEvent;
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> OnAdRevenuePaidEvent;
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> OnAdClickedEvent;
    // The reward has its own event and is not part of OnAdHiddenEvent, so code that grants one
    // must listen here.
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> OnAdReceivedRewardEvent;
};

class MaxApi {
public:
    virtual ~MaxApi() = default;

    // MaxSim calls the handlers registered by the time it reports readiness; one added later is
    // not called for it.
    virtual void SubscribeSdkInitialized(std::function<void(const MaxSdkConfiguration&)> handler) = 0;
    // In MaxSim this adds to the earlier subscriptions, so subscribing the same handlers twice
    // delivers each event to them twice.
    virtual void Subscribe(AdKind format, MaxFormatEvents events) = 0;
    virtual void SetTestDeviceAdvertisingIdentifiers(std::vector<std::string> ids) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetInvokeEventsOnUnityMainThread(bool enabled) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetHasUserConsent(bool hasUserConsent) = 0;
    virtual void InitializeSdk() = 0;

    // Banners (AdKind::Banner) and MRECs (AdKind::MRec). Creating one starts its first load.
    virtual void CreateAdView(AdKind format, const std::string& adUnitId, MaxAdViewPosition position) = 0;
    // Takes no format because it concerns banners alone, as does the call below.
    virtual void SetBannerWidth(const std::string& adUnitId, float width) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) = 0;
    virtual void StartAdViewAutoRefresh(AdKind format, const std::string& adUnitId) = 0;
    virtual void StopAdViewAutoRefresh(AdKind format, const std::string& adUnitId) = 0;
    virtual void LoadAdView(AdKind format, const std::string& adUnitId) = 0;
    virtual void ShowAdView(AdKind format, const std::string& adUnitId) = 0;
    virtual void HideAdView(AdKind format, const std::string& adUnitId) = 0;
    virtual void UpdateAdViewPosition(AdKind format, const std::string& adUnitId, MaxAdViewPosition position) = 0;

    // Interstitials, rewarded and app-open ads.
    virtual void LoadAd(AdKind format, const std::string& adUnitId) = 0;
    // ShowAd returns no result, so this is the way to ask beforehand whether an ad can be shown.
    virtual bool IsAdReady(AdKind format, const std::string& adUnitId) = 0;
    virtual void ShowAd(AdKind format, const std::string& adUnitId, const std::string& placement) = 0;
};

}  // namespace platform::services
