#pragma once
#include <string>

#include "game/monetization/ads/AdUnit.h"
#include "platform/services/admob/AdmobApi.h"

namespace game::monetization {

// The AdMob network's starter and its five units. The banner and MREC load at the first show
// request; a full-screen unit holds at most one loaded ad. Events arrive on AdMob's thread
// and are handled on the main thread.

class AdNetworkAdmob final : public IAdNetworkService {
public:
    void Initialize(const std::string& appID, AdCallback onInitialized) override;

private:
    AdCallback callback;
};

class AdmobBanner final : public BannerAdUnit {
public:
    void Initialize(const std::string& id) override { adUnitId = id; }
    void LoadBanner() override;
    bool HasBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    bool IsBannerActive() override { return _isBannerActive; }
    void RepositionBanner(BannerPosition position) override;

    void OnLoaded();
    void OnLoadFailed();
    int view() const { return bannerView; }

private:
    int bannerView = 0;
};

class AdmobMRec final : public MRecAdUnit {
public:
    void Initialize(const std::string& id) override { adUnitId = id; }
    bool HasMRec() override;
    void ShowMRec() override;
    void HideMRec() override;
    void LoadMRec() override;
    void DestroyMRec() override;
    void RepositionMRec(MRecPosition position) override;

    void OnLoaded();
    void OnLoadFailed();
    int view() const { return mrecView; }

private:
    int mrecView = 0;
};

class AdmobInterstitial final : public IntersitialAdUnit {
public:
    void Initialize(const std::string& id) override;
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placementName, AdCallback onClosed) override;
    bool HasInterstitial(bool doRequest) override;

    void OnLoaded(int ad);
    void OnClosed();

private:
    int interstitialAd = 0;
};

class AdmobRewarded final : public RewardedAdUnit {
public:
    void Initialize(const std::string& id) override;
    void LoadRewarded() override;
    void ShowRewarded(const std::string& placementName, AdCallback onRewardedCallback) override;
    bool HasRewarded(bool doRequest) override;

    void OnLoaded(int ad);
    void OnEarnedReward();

private:
    int rewardedAd = 0;
};

class AdmobAppOpen final : public AppOpenAdUnit {
public:
    void Initialize(const std::string& id) override;
    void LoadAppOpen() override;
    void ShowAppOpen(const std::string& placementName) override;
    bool HasAppOpen(bool doRequest) override;

    void OnLoadResult(int ad);
    void OnOpened() { isAppOpenVisible = true; }
    void OnClosed();
    void OnFailedToShow();
    void Destroy();

private:
    bool isLoadingAd = false;
    int appOpenAd = 0;
};

platform::services::AdmobApi& AdmobSdk();
platform::services::AdmobPosition AdmobPositionOf(BannerPosition position);
platform::services::AdmobPosition AdmobPositionOf(MRecPosition position);
// Micro-units to currency units, in double: every micro-unit counts.
double AdmobRevenue(const platform::services::AdValue& value);
// A paid event of a unit, reported with its format and placement.
void ReportAdmobPaid(AdFormat format, const std::string& unitId, const platform::services::AdValue& value,
                     const std::string& placement);

}  // namespace game::monetization
