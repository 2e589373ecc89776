/*
 * Declares the common interface through which ads are loaded, shown and hidden, whichever network
 * supplies them. AdNetworkController holds units as AdUnit pointers, matches them to configured
 * ids by AdType and finds them by class with a dynamic cast. The format classes fix the format and
 * hold shared state, while the derived network units do the actual loading and showing. A unit
 * counts as usable for GetAdType once its id is set.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/monetization/ads/AdFormat.h"
#include "game/monetization/config/ConfigurationAssets.h"

namespace game::monetization {

using AdCallback = std::function<void()>;

// One ad unit of one network. Units are shared-owned by their controller; the services'
// callbacks reach them through weak handles, so a unit that is gone hears nothing.
class AdUnit : public std::enable_shared_from_this<AdUnit> {
public:
    virtual ~AdUnit() = default;
    // OnCompelete calls this on the main thread, after the network is ready and only with a
    // non-empty id.
    virtual void Initialize(const std::string& id) = 0;
    virtual AdFormat AdType() const = 0;
    bool IsAdUnitEmpty() const { return adUnitId.empty(); }
    const std::string& unitId() const { return adUnitId; }

protected:
    // Nothing in this class fills it in: the derived unit has to store its id, or GetAdType keeps
    // passing over it.
    std::string adUnitId;
};

class AppOpenAdUnit : public AdUnit {
public:
    // Each format class needs this name, because the controller's lookup templates print
    // T::kTypeName when they find no unit.
    static constexpr const char* kTypeName = "Monetization.Runtime.Ads.AppOpenAdUnit";
    // Final, so a network's unit cannot claim another format and be given that format's id.
    AdFormat AdType() const final { return AdFormat::AppOpen; }
    virtual void LoadAppOpen() = 0;
    virtual void ShowAppOpen(const std::string& placementName) = 0;
    virtual bool HasAppOpen(bool doRequest) = 0;
    // Only records the choice; acting on it when a load ends is left to the derived unit.
    void ShowAppopenOnLoad(bool value) { showAppOpenOnLoad = value; }
    const std::string& placement() const { return placementName; }
    bool showsOnLoad() const { return showAppOpenOnLoad; }

protected:
    std::string placementName;
    bool isAppOpenVisible = false;
    bool showAppOpenOnLoad = false;
};

class BannerAdUnit : public AdUnit {
public:
    static constexpr const char* kTypeName = "Monetization.Runtime.Ads.BannerAdUnit";
    AdFormat AdType() const final { return AdFormat::Banner; }
    virtual void LoadBanner() = 0;
    virtual bool HasBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual bool IsBannerActive() = 0;
    virtual void RepositionBanner(BannerPosition position) = 0;
    // Copies the settings and moves nothing on screen. AdsManager calls it before the networks
    // start, so the position is known before a unit gets its id.
    void SetBannerPosition(const AdUnitsConfiguration::BannerInfo& info) { bannerInfo = info; }

protected:
    // These flags are kept by the derived unit; the base class only gives them their starting
    // values.
    bool isLoading = false;
    bool hasBanner = false;
    bool _isBannerActive = false;
    AdUnitsConfiguration::BannerInfo bannerInfo;
};

class IntersitialAdUnit : public AdUnit {
public:
    static constexpr const char* kTypeName = "Monetization.Runtime.Ads.IntersitialAdUnit";
    AdFormat AdType() const final { return AdFormat::Interstitial; }
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placementName, AdCallback onClosed) = 0;
    virtual bool HasInterstitial(bool doRequest) = 0;
    const std::string& placement() const { return placementName; }

protected:
    std::string placementName;
    // May be empty, and calling an empty std::function throws std::bad_function_call, so it has to
    // be tested before use.
    AdCallback onAdClosed;
};

class MRecAdUnit : public AdUnit {
public:
    static constexpr const char* kTypeName = "Monetization.Runtime.Ads.MRecAdUnit";
    AdFormat AdType() const final { return AdFormat::MRec; }
    virtual bool HasMRec() = 0;
    virtual void ShowMRec() = 0;
    virtual void HideMRec() = 0;
    virtual void LoadMRec() = 0;
    virtual void DestroyMRec() = 0;
    virtual void RepositionMRec(MRecPosition position) = 0;
    // Takes the same settings type as the banner; AdsManager passes one BannerSettings to both.
    void SetMRecPosition(const AdUnitsConfiguration::BannerInfo& info) { bannerInfo = info; }

protected:
    bool isLoading = false;
    bool hasMrec = false;
    AdUnitsConfiguration::BannerInfo bannerInfo;
};

class RewardedAdUnit : public AdUnit {
public:
    static constexpr const char* kTypeName = "Monetization.Runtime.Ads.RewardedAdUnit";
    AdFormat AdType() const final { return AdFormat::Rewarded; }
    virtual void LoadRewarded() = 0;
    virtual void ShowRewarded(const std::string& placementName, AdCallback onRewardedCallback) = 0;
    virtual bool HasRewarded(bool doRequest) = 0;
    const std::string& placement() const { return placementName; }

protected:
    std::string placementName;
    // Held from the show request until the reward is earned, so whatever it captures has to stay
    // valid that long.
    AdCallback onRewardComplete;
};

// Starts one network's outside service; onInitialized runs once it reports ready, on any thread.
class IAdNetworkService {
public:
    virtual ~IAdNetworkService() = default;
    // The callback may arrive off the main thread, so it must not touch units directly;
    // AdNetworkController sends it through ThreadDispatcher.
    virtual void Initialize(const std::string& appID, AdCallback onInitialized) = 0;
};

}  // namespace game::monetization
