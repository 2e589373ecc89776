/*
 * Declares what the AppLovin sources share: the network starter, one class per ad format, and the
 * helpers that reach the MAX service and convert values for it. The game drives a unit through the
 * overrides, while MAX's events come back through the public handlers beside them. Both sides work
 * on the same flags, many of them inherited from the unit base classes, so an event changes what
 * the next query or load does.
 */
#pragma once
#include <string>

#include "game/monetization/ads/AdUnit.h"
#include "platform/services/max/MaxApi.h"

namespace game::monetization {

// The MAX network's starter and its five units. Each unit subscribes to MAX's events of its
// format when it gets its id; the events arrive on MAX's thread and are handled on the main
// thread.

class AdNetworkAppLovin final : public IAdNetworkService {
public:
    void Initialize(const std::string& appID, AdCallback onInitialized) override;

private:
    AdCallback callback;
};

class ApplovinBanner final : public BannerAdUnit {
public:
    // NotSet marks that no choice has been sent to MAX yet. It is a starting state; passing it to
    // the setter would stop the refresh, as Disabled does.
    enum class AutoRefresh { NotSet = 0, Enabled = 1, Disabled = 2 };
    void Initialize(const std::string& id) override;
    void LoadBanner() override;
    bool HasBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    // Set by ShowBanner and cleared by HideBanner or a failed load; it doesn't tell whether an ad
    // has arrived.
    bool IsBannerActive() override { return _isBannerActive; }
    void RepositionBanner(BannerPosition position) override;
    void SetBannerAutoRefreshStatus(AutoRefresh value);

    void OnLoaded();
    void OnLoadFailed(const std::string& message);
    void OnRevenuePaid(const platform::services::MaxAdInfo& info);

private:
    AutoRefresh refreshStatus = AutoRefresh::NotSet;
};

class ApplovinMRec final : public MRecAdUnit {
public:
    // Same states as the banner's, but a separate type, so one unit's status can't be passed to
    // the other.
    enum class AutoRefresh { NotSet = 0, Enabled = 1, Disabled = 2 };
    void Initialize(const std::string& id) override;
    bool HasMRec() override;
    void ShowMRec() override;
    void HideMRec() override;
    void LoadMRec() override;
    void DestroyMRec() override;
    void RepositionMRec(MRecPosition position) override;
    void SetMRecAutoRefreshStatus(AutoRefresh value);

    void OnLoaded();
    void OnLoadFailed(const std::string& message);
    void OnRevenuePaid(const platform::services::MaxAdInfo& info);

private:
    AutoRefresh refreshStatus = AutoRefresh::NotSet;
};

class ApplovinInterstitial final : public IntersitialAdUnit {
public:
    void Initialize(const std::string& id) override;
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placementName, AdCallback onClosed) override;
    bool HasInterstitial(bool doRequest) override;

    // After a success the next failure starts again at the 2-second delay.
    void OnLoaded() { retryAttempt = 0; }
    void OnLoadFailed();
    void OnHidden();
    void OnRevenuePaid(const platform::services::MaxAdInfo& info);
    int retries() const { return retryAttempt; }

private:
    // Failures in a row since the last successful load; it keeps counting past 6, where the delay
    // stops growing.
    int retryAttempt = 0;
};

class ApplovinRewarded final : public RewardedAdUnit {
public:
    void Initialize(const std::string& id) override;
    void LoadRewarded() override;
    void ShowRewarded(const std::string& placementName, AdCallback onRewardedCallback) override;
    bool HasRewarded(bool doRequest) override;

    void OnLoadFailed();
    void OnReceivedReward();
    void OnRevenuePaid(const platform::services::MaxAdInfo& info);

private:
    // Allows one automatic retry: used up by a failed load, given back when HasRewarded finds an
    // ad ready.
    bool requestAdOnFail = true;
};

class ApplovinAppopen final : public AppOpenAdUnit {
public:
    void Initialize(const std::string& id) override;
    void LoadAppOpen() override;
    void ShowAppOpen(const std::string& placementName) override;
    bool HasAppOpen(bool doRequest) override;

    void OnLoaded();
    // Set only once MAX reports the display, so between ShowAppOpen and this event the unit
    // doesn't yet count as visible.
    void OnDisplayed() { isAppOpenVisible = true; }
    void OnDisplayFailed();
    void OnHidden();
    void OnRevenuePaid(const platform::services::MaxAdInfo& info);
};

// The MAX service this run talks to.
platform::services::MaxApi& MaxSdk();
platform::services::MaxAdViewPosition MaxBannerPosition(BannerPosition position);
platform::services::MaxAdViewPosition MaxMRecPosition(MRecPosition position);
// The names are string constants, valid for the whole run, with nothing for the caller to free.
const char* BannerPositionName(BannerPosition position);
const char* MRecPositionName(MRecPosition position);
const char* BannerSizeName(BannerSize size);

}  // namespace game::monetization
