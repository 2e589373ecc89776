/*
 * Joins two bases in one class: AdmobApi is the handle-based interface the game calls, and
 * AdNetworkSim does the loading, showing and timing behind it. What is kept here is the part the
 * base does not hold, namely the game's handlers and the requested positions by handle, and the
 * extras of past requests.
 */
#pragma once
#include <map>
#include <vector>

#include "platform/services/admob/AdmobApi.h"
#include "platform/services/ads/AdNetworkSim.h"

namespace platform::services {

// The simulated AdMob-like service; answers through `answers`.
class AdmobSim final : public AdNetworkSim, public AdmobApi {
public:
    explicit AdmobSim(uint64_t seed = 23);

    void SetRequestConfiguration(bool tagForUnderAgeOfConsent, bool tagForChildDirectedTreatment) override;
    void SetiOSAppPauseOnBackground(bool pause) override;
    void SetRaiseAdEventsOnUnityMainThread(bool raise) override;
    void Initialize(std::function<void()> onComplete) override;

    int CreateBannerView(const std::string& adUnitId, AdmobSize size, AdmobPosition position) override;
    void SubscribeView(int view, AdmobViewEvents events) override;
    void LoadView(int view, const AdRequest& request) override;
    void ShowView(int view) override;
    void HideView(int view) override;
    void DestroyView(int view) override;
    void SetViewPosition(int view, AdmobPosition position) override;

    void LoadFullScreenAd(AdKind format, const std::string& adUnitId, const AdRequest& request,
                          std::function<void(int ad, std::optional<AdError> error)> onLoaded) override;
    bool CanShowAd(int ad) override;
    void SubscribeFullScreen(int ad, AdmobFullScreenEvents events) override;
    void ShowFullScreenAd(int ad, std::function<void()> onEarnedReward) override;
    void DestroyFullScreenAd(int ad) override;

    // Observations
    bool initializeCalled() const { return initializeCalled_; }
    // The extras of every request so far, oldest first.
    const std::vector<std::map<std::string, std::string>>& requests() const { return requests_; }
    // Gives nullopt when the view does not exist, even if a position is still stored for it.
    std::optional<AdmobPosition> viewPosition(int view) const;

private:
    void Record(const AdRequest& request);
    // Warns with the name of the call when the view does not exist; the caller then skips its
    // work.
    bool Known(int view, const char* call) const;

    bool initializeCalled_ = false;
    // CreateBannerView makes each entry and SubscribeView appends to it; nothing removes entries.
    std::map<int, std::vector<AdmobViewEvents>> viewEvents_;
    std::map<int, AdKind> viewKinds_;
    std::map<int, AdmobPosition> positions_;
    // An entry is made when a load is asked for, before it is known whether it fills.
    std::map<int, std::vector<AdmobFullScreenEvents>> fullScreenEvents_;
    // Views and full-screen ads share this list, one entry for each load call.
    std::vector<std::map<std::string, std::string>> requests_;
};

}  // namespace platform::services
