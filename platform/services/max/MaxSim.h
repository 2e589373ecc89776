/*
 * Implements the MaxApi calls on top of AdNetworkSim, so that code written against the interface
 * can run with no real ad network behind it. State that belongs to a format and a unit together is
 * keyed by both, so the same unit id under two formats has two separate entries, while banner
 * extras and widths are keyed by the unit id alone. Handlers are held in lists, one list per
 * format for the ad events and a single one for SDK initialization. The const accessors let a
 * caller inspect this state without changing it.
 */
#pragma once
#include <map>
#include <utility>
#include <vector>

#include "platform/services/ads/AdNetworkSim.h"
#include "platform/services/max/MaxApi.h"

namespace platform::services {

// The simulated MAX-like service. Its answers (fill, latency, failures, revenue, the
// mediated network's name, the country) are set through `answers`.
class MaxSim final : public AdNetworkSim, public MaxApi {
public:
    explicit MaxSim(uint64_t seed = 11);

    void SubscribeSdkInitialized(std::function<void(const MaxSdkConfiguration&)> handler) override;
    void Subscribe(AdKind format, MaxFormatEvents events) override;
    void SetTestDeviceAdvertisingIdentifiers(std::vector<std::string> ids) override;
    void SetVerboseLogging(bool enabled) override;
    void SetInvokeEventsOnUnityMainThread(bool enabled) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetHasUserConsent(bool hasUserConsent) override;
    void InitializeSdk() override;

    void CreateAdView(AdKind format, const std::string& adUnitId, MaxAdViewPosition position) override;
    void SetBannerWidth(const std::string& adUnitId, float width) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
    void StartAdViewAutoRefresh(AdKind format, const std::string& adUnitId) override;
    void StopAdViewAutoRefresh(AdKind format, const std::string& adUnitId) override;
    void LoadAdView(AdKind format, const std::string& adUnitId) override;
    void ShowAdView(AdKind format, const std::string& adUnitId) override;
    void HideAdView(AdKind format, const std::string& adUnitId) override;
    void UpdateAdViewPosition(AdKind format, const std::string& adUnitId, MaxAdViewPosition position) override;

    void LoadAd(AdKind format, const std::string& adUnitId) override;
    bool IsAdReady(AdKind format, const std::string& adUnitId) override;
    void ShowAd(AdKind format, const std::string& adUnitId, const std::string& placement) override;

    // Observations
    bool initializeCalled() const { return initializeCalled_; }
    size_t testDeviceCount() const { return testDevices_; }
    std::optional<bool> doNotSell() const { return doNotSell_; }
    std::optional<bool> hasUserConsent() const { return hasUserConsent_; }
    MaxAdViewPosition viewPosition(AdKind format, const std::string& adUnitId) const;
    // Returned by value: the caller holds a snapshot, and later changes to the extras do not show
    // in it.
    std::map<std::string, std::string> bannerExtras(const std::string& adUnitId) const;
    float bannerWidth(const std::string& adUnitId) const;

private:
    using Key = std::pair<AdKind, std::string>;
    // The format's numeric value is the array index and is not range-checked, so the AdKind values
    // must run from 0 to kAdKinds - 1. The result is a reference to the stored list, not a copy.
    std::vector<MaxFormatEvents>& Subscribers(AdKind format) { return subscribers_[size_t(format)]; }
    MaxAdInfo Info(const std::string& unit, const std::string& placement = {}, double revenue = 0) const;
    template <class F>
    void OnView(const char* call, AdKind format, const std::string& unit, F act);
    AdNetworkSim::ViewSink ViewSinkFor(AdKind format, const std::string& unit);

    std::vector<std::function<void(const MaxSdkConfiguration&)>> sdkInitialized_;
    std::array<std::vector<MaxFormatEvents>, kAdKinds> subscribers_;
    std::map<Key, int> views_;
    std::map<Key, MaxAdViewPosition> positions_;
    std::map<std::string, std::map<std::string, std::string>> extras_;
    std::map<std::string, float> widths_;
    std::map<Key, int> loaded_;   // the unit's current full-screen ad
    std::map<Key, bool> loading_;
    bool initializeCalled_ = false;
    size_t testDevices_ = 0;
    // Empty until a value is stored, which keeps "never told" distinct from an explicit false.
    std::optional<bool> doNotSell_, hasUserConsent_;
};

}  // namespace platform::services
