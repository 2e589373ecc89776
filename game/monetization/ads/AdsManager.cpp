#include "game/monetization/ads/AdsManager.h"

#include "game/monetization/internet/InternetPanelManager.h"
#include "game/monetization/runtime/Message.h"
#include "game/monetization/runtime/MobileToast.h"
#include "game/monetization/runtime/ThreadDispatcher.h"

namespace game::monetization {

void AdsManager::Record(const char* operation, std::string placement) {
    requests_.push_back({operation, std::move(placement)});
}

void AdsManager::Initialize() {
    if (isInitialized_) {
        Message::LogWarning(Tag::SDK, "Ads already initialized.");
        return;
    }
    isInitialized_ = true;
    Record("Initialize");
}

void AdsManager::ShowBanner() {
    bannerStatus_ = true;
    Message::Log(Tag::SDK, "BannerStatus = {0}", "True");
    Record("ShowBanner");
}

void AdsManager::HideBanner() {
    bannerStatus_ = false;
    Message::LogWarning(Tag::SDK, "HideBanner, Status = false");
    Record("HideBanner");
}

void AdsManager::DestroyBanner() {
    bannerStatus_ = false;
    Message::LogWarning(Tag::SDK, "DestroyBanner, Status = false");
    Record("DestroyBanner");
}

void AdsManager::ShowMRec() {
    mrecStatus_ = true;
    Message::Log(Tag::SDK, "MRecStatus = {0}", "True");
    Record("ShowMRec");
}

void AdsManager::HideMRec() {
    mrecStatus_ = false;
    Message::LogWarning(Tag::SDK, "MRecStatus, Status = false");
    Record("HideMRec");
}

void AdsManager::DestroyMRec() {
    mrecStatus_ = false;
    Message::LogWarning(Tag::SDK, "DestroyMRec, Status = false");
    Record("DestroyMRec");
}

bool AdsManager::HasInterstitial() { return interstitialReady_; }

void AdsManager::ShowInterstitial(const std::string& placementName, std::function<void()>) {
    // No network is ready: nothing is shown and the close callback never runs.
    Record("ShowInterstitial", placementName);
}

void AdsManager::ExtendInterstitialTime() { Record("ExtendInterstitialTime"); }

bool AdsManager::HasRewardedAd() { return rewardedAnswer_ != RewardedAnswer::None; }

void AdsManager::ShowRewarded(const std::string& placementName, std::function<void()> UserReward) {
    Record("ShowRewarded", placementName);
    if (!InternetPanelManager::InternetAvailable()) {
        MobileToast::Show("Sorry, No Internet Connection!", true);
        return;
    }
    switch (rewardedAnswer_) {
        case RewardedAnswer::None: MobileToast::Show("Video Ad not Available!", false); return;
        case RewardedAnswer::Withhold: return;  // closed before the end: no reward
        case RewardedAnswer::Grant:
            if (UserReward) ThreadDispatcher::Enqueue(std::move(UserReward));
            return;
    }
}

void AdsManager::ExtendAppOpenTime() { Record("ExtendAppOpenTime"); }

void AdsManager::ShowAppOpen() { Record("ShowAppOpen"); }

void AdsManager::Dispose() { isInitialized_ = false; }

bool AdsManager::SetRewardedAnswer(std::string_view word) {
    if (word == "grant") rewardedAnswer_ = RewardedAnswer::Grant;
    else if (word == "withhold") rewardedAnswer_ = RewardedAnswer::Withhold;
    else if (word == "none") rewardedAnswer_ = RewardedAnswer::None;
    else return false;
    return true;
}

void AdsManager::Reset() {
    isInitialized_ = false;
    bannerStatus_ = false;
    mrecStatus_ = false;
    rewardedAnswer_ = RewardedAnswer::None;
    interstitialReady_ = false;
    requests_.clear();
}

}  // namespace game::monetization
