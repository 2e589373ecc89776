#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/monetization/ads/AdFormat.h"

namespace game::monetization {

// The front every advertising request of the game goes through. Until the ad networks are
// built it serves nothing: it records each request with its placement, answers
// interstitials and app-open advertisements as not ready, keeps the wanted banner and
// medium-rectangle states, and answers rewarded requests by a settable test answer.
class AdsManager {
public:
    enum class RewardedAnswer { Grant, Withhold, None };

    struct Request {
        std::string operation;  // "ShowInterstitial", "ShowRewarded", "ShowBanner", ...
        std::string placement;  // empty where the request carries none
    };

    static bool IsInitialized() { return isInitialized_; }
    static void Initialize();

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void ShowMRec();
    static void HideMRec();
    static void DestroyMRec();
    static bool BannerStatus() { return bannerStatus_; }
    static bool MRecStatus() { return mrecStatus_; }

    static bool HasInterstitial();
    static void ShowInterstitial(const std::string& placementName, std::function<void()> onAdClosed);
    static void ExtendInterstitialTime();
    static bool HasRewardedAd();
    // UserReward runs on the main thread, at the next dispatcher tick, when the answer grants.
    static void ShowRewarded(const std::string& placementName, std::function<void()> UserReward);
    static void ExtendAppOpenTime();
    static void ShowAppOpen();
    static void Dispose();

    // Test and driver answers.
    static void SetRewardedAnswer(RewardedAnswer answer) { rewardedAnswer_ = answer; }
    // "grant", "withhold" or "none"; false for any other word.
    static bool SetRewardedAnswer(std::string_view word);
    static RewardedAnswer rewardedAnswer() { return rewardedAnswer_; }
    // Whether an interstitial reads as ready (nothing is shown either way).
    static void SetInterstitialReady(bool ready) { interstitialReady_ = ready; }

    static const std::vector<Request>& requests() { return requests_; }
    static void ClearRequests() { requests_.clear(); }
    // Back to the state of a new process.
    static void Reset();

private:
    static void Record(const char* operation, std::string placement = {});

    static inline bool isInitialized_ = false;
    static inline bool bannerStatus_ = false;
    static inline bool mrecStatus_ = false;
    static inline RewardedAnswer rewardedAnswer_ = RewardedAnswer::None;
    static inline bool interstitialReady_ = false;
    static inline std::vector<Request> requests_;
};

}  // namespace game::monetization
