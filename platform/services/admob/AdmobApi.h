#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/services/ads/AdSimTypes.h"

namespace platform::services {

// What the game calls on the AdMob-like service. Banner views and loaded full-screen ads
// are objects held by handle (0: none). Events arrive on the service's own thread once
// main-thread raising is turned off, as the game does.

enum class AdmobPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
const char* AdmobPositionName(AdmobPosition p);

struct AdmobSize {
    int width = 320;  // dp; 0: the full screen width (anchored adaptive)
    int height = 50;
    static AdmobSize Banner() { return {320, 50}; }
    static AdmobSize MediumRectangle() { return {300, 250}; }
    static AdmobSize AnchoredAdaptiveFullWidth() { return {0, 60}; }
};

struct AdRequest {
    std::map<std::string, std::string> Extras;
};

struct AdValue {
    int64_t Value = 0;  // micro-units of the currency
    std::string CurrencyCode = "USD";
};

struct AdError {
    std::string Message;
};

struct AdmobViewEvents {
    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
    std::function<void()> OnAdClicked;
    std::function<void(const AdValue&)> OnAdPaid;
};

struct AdmobFullScreenEvents {
    std::function<void(const AdValue&)> OnAdPaid;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
};

class AdmobApi {
public:
    virtual ~AdmobApi() = default;

    virtual void SetRequestConfiguration(bool tagForUnderAgeOfConsent, bool tagForChildDirectedTreatment) = 0;
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void SetRaiseAdEventsOnUnityMainThread(bool raise) = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;

    virtual int CreateBannerView(const std::string& adUnitId, AdmobSize size, AdmobPosition position) = 0;
    virtual void SubscribeView(int view, AdmobViewEvents events) = 0;
    virtual void LoadView(int view, const AdRequest& request) = 0;
    virtual void ShowView(int view) = 0;
    virtual void HideView(int view) = 0;
    virtual void DestroyView(int view) = 0;
    virtual void SetViewPosition(int view, AdmobPosition position) = 0;

    // Loads an interstitial, rewarded or app-open ad; the answer is the ad's handle or an error.
    virtual void LoadFullScreenAd(AdKind format, const std::string& adUnitId, const AdRequest& request,
                                  std::function<void(int ad, std::optional<AdError> error)> onLoaded) = 0;
    virtual bool CanShowAd(int ad) = 0;
    virtual void SubscribeFullScreen(int ad, AdmobFullScreenEvents events) = 0;
    // onEarnedReward: the rewarded ad's reward (nothing for the other formats).
    virtual void ShowFullScreenAd(int ad, std::function<void()> onEarnedReward = {}) = 0;
    virtual void DestroyFullScreenAd(int ad) = 0;
};

}  // namespace platform::services
