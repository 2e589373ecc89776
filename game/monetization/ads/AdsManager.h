#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/monetization/ads/AdFormat.h"
#include "game/monetization/ads/AdNetworkController.h"

namespace game::monetization {

// The one advertising manager of the process. Every request walks the networks in order
// (MAX first, AdMob second) and takes the first initialised one whose unit of the format is
// ready. It keeps the wanted banner and MREC states, paces interstitials in unscaled time
// and app-open ads in game time, and hides the banners around an app-open ad. Main thread.
class AdsManager {
public:
    // What reached the manager, in order (the driver's `ads requests`, tests).
    struct Request {
        std::string operation;  // "ShowInterstitial", "ShowRewarded", "ShowBanner", ...
        std::string placement;  // empty where the request carries none
    };

    static bool IsInitialized() { return isInitialized_; }
    // Once per process; the networks are built 2 s later.
    static void Initialize();

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void ShowMRec();
    static void HideMRec();
    static void DestroyMRec();
    static void RepositionBanner(BannerPosition position);
    static void RepositionMRec(MRecPosition position);
    static void HideAllBanners();
    static void ResumeAllBanners();

    static bool HasInterstitial();
    static void ShowInterstitial(const std::string& placementName, std::function<void()> onAdClosed);
    static void ExtendInterstitialTime();
    static void ResetInterstitialTime();
    static bool HasRewardedAd();
    // UserReward runs on the main thread when the network reports the reward.
    static void ShowRewarded(const std::string& placementName, std::function<void()> UserReward);
    static void ShowAppOpenOnLoad(bool value);
    static void ExtendAppOpenTime();
    static void ShowAppOpen();
    static void Dispose();

    static inline bool TestAds = false;
    static inline bool BannerStatus = false;
    static inline bool MRecStatus = false;
    static inline bool BannerWasActive = false;
    static inline bool MRecWasActive = false;
    static inline std::vector<std::shared_ptr<AdNetworkController>> adNetworks;
    static inline bool flag = false;
    static inline float InterstitialTimer = 0;
    static inline float AppOpenTimer = 10;
    static inline const int NextAppOpenDelay = 10;

    // Calls the ads layer makes on itself (a unit's reload asking again, the pacing after a
    // close) are not requests: code inside one of these scopes is left out of the record.
    struct InternalCall {
        InternalCall() { ++internalDepth_; }
        ~InternalCall() { --internalDepth_; }
        InternalCall(const InternalCall&) = delete;
        InternalCall& operator=(const InternalCall&) = delete;
    };
    // The game's own callbacks (a reward, a close) run as the game's requests again.
    struct GameCall {
        GameCall() : saved_(internalDepth_) { internalDepth_ = 0; }
        ~GameCall() { internalDepth_ = saved_; }
        GameCall(const GameCall&) = delete;
        GameCall& operator=(const GameCall&) = delete;

    private:
        int saved_;
    };
    static const std::vector<Request>& requests() { return requests_; }
    static void ClearRequests() { requests_.clear(); }
    // Back to the state of a new process: no networks, nothing wanted, timers reset.
    static void Reset();

private:
    static void BuildNetworks();
    static bool ReadyForNextInterstitial();
    static void Record(const char* operation, std::string placement = {});

    static inline bool isInitialized_ = false;
    static inline int internalDepth_ = 0;
    static inline std::vector<Request> requests_;
};

}  // namespace game::monetization
