#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/monetization/analytics/AnalyticsParameters.h"
#include "game/monetization/remote/RemoteConfigManager.h"
#include "game/monetization/runtime/CallbackList.h"

namespace game::monetization {

// The one door from the game into the monetization services. Every operation forwards in
// one step; all run on the main thread except Dispatcher::Add.
//   if (MonetizationServices::Ads::SetLowEndDevices) SkipParticles();
//   MonetizationServices::Ads::ShowInterstitial("GamePlayStart");
//   MonetizationServices::Ads::ShowRewarded([] { Unlock(); }, "SubGrid_ItemUnlock");
//   MonetizationServices::Analytics::SendEvent("Velcrest", {{"MainSelection", {{"MultiPlayermode", "LevelStart"}}}});
struct MonetizationServices {
    struct Ads {
        // Always on: the game skips its particle, count-up and transition effects.
        static constexpr bool SetLowEndDevices = true;

        // Fire-and-forget; may be called before the ad networks have started.
        static void ShowBanner();
        static void HideBanner();
        static void DestroyBanner();
        static void ShowMRec();
        static void HideMRec();
        static void DestroyMRec();
        static void ShowMREC();  // same as ShowMRec
        static void HideMREC();  // same as HideMRec

        static bool HasInterstitial();
        // Shows nothing when the pacing time has not passed or none is ready; never reports back.
        static void ShowInterstitial(const std::string& placementName);
        static void ExtendInterstitialTime();
        static bool HasRewarded();
        // onRewarded runs on the main thread once the reward is earned; a toast instead of an
        // advertisement when none can be shown.
        static void ShowRewarded(std::function<void()> onRewarded, const std::string& placementName);
        static void ExtendAppOpenTime();
    };

    struct Analytics {
        // Every events network gets it; a null map sends the name alone. Maps may nest.
        static void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters);
        static void SendEvent(const std::string& eventName);
        static void SendAppMetricaEvent(const std::string& eventName, const std::vector<std::string>& parameters);
        // {"a":{"b":"c"}} from a, b, c; a single text gives a JSON string; none gives "".
        static std::string GetJsonFromParams(const std::vector<std::string>& data);
    };

    struct Dispatcher {
        // Any thread: runs the action on the main thread at the next dispatcher tick.
        static void Add(std::function<void()> action);
    };

    struct Internet {
        static bool IsAvaialble();
        static void ShowPanelIfRequired();
    };

    struct Remote {
        static CallbackId AddOnFetchComplete(std::function<void()> callback);
        static void RemoveOnFetchComplete(CallbackId id);
        static void AddOrUpdateValue(const std::string& key, RemoteDefault value);
        // T: bool, int, int64_t, float, double or std::string.
        template <class T>
        static T GetRemoteValue(const std::string& key) {
            return RemoteConfigManager::GetRemoteValue<T>(key).Value;
        }
    };

    struct SDK {
        // Added after the policy was accepted, the callback runs at once.
        static CallbackId AddOnPolicyAccepted(std::function<void()> callback);
        static void RemoveOnPolicyAccepted(CallbackId id);
        static void Initialize();
        static void VisitPrivacyPolicy();
    };
};

}  // namespace game::monetization

namespace game {
// The entries game code uses, without the services' namespace.
using monetization::MonetizationServices;
using monetization::RemoteConfigManager;
}  // namespace game
