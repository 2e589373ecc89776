/*
 * Decides whether a full-screen ad may run now, picks the network unit for it and wraps the game's
 * callbacks. InterstitialTimer and AppOpenTimer hold absolute moments, not remaining seconds: an
 * ad is allowed once its clock has passed the stored value. Starting an interstitial or a rewarded
 * ad moves the app-open moment forward, while the interstitial moment moves when an interstitial
 * closes and, if the remote configuration says so, when a reward is earned.
 */
#include <algorithm>
#include <fmt/format.h>

#include "engine/Engine.h"
#include "game/monetization/MonetizationPreferences.h"
#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/analytics/AnalyticsManager.h"
#include "game/monetization/internet/InternetPanelManager.h"
#include "game/monetization/remote/RemoteConfigManager.h"
#include "game/monetization/runtime/Message.h"
#include "game/monetization/runtime/MobileToast.h"
#include "game/monetization/runtime/MonetizationConstants.h"

namespace game::monetization {
namespace {

double UnscaledNow() { return engine::Engine::Current().clocks().unscaledTime; }
double GameNow() { return engine::Engine::Current().clocks().time; }
const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// The first initialised network whose unit of class Unit answers `ready`, with its index.
template <class Unit, class Ready>
Unit* FirstReady(Ready ready, size_t* index = nullptr) {
    for (size_t i = 0; i < AdsManager::adNetworks.size(); ++i) {
        const auto& n = AdsManager::adNetworks[i];
        if (!n->IsInitialized()) continue;
        Unit* unit = nullptr;
        // The index is written on success only, so a caller must check the returned unit before
        // using it.
        if (n->TryGetAdType<Unit>(unit) && ready(*unit)) {
            if (index) *index = i;
            return unit;
        }
    }
    return nullptr;
}

}  // namespace

// ---- interstitials ----

bool AdsManager::ReadyForNextInterstitial() {
    const double now = UnscaledNow();
    // With the timer at 90 and the clock at 60 the answer is no and 30.00 is logged; at exactly 90
    // it is still no. The clamp shapes the logged number only.
    const bool ready = now > double(InterstitialTimer);
    const double left = std::clamp(double(InterstitialTimer) - now, 0.0, 1000.0);
    Message::Log(Tag::SDK, "ReadyForNextInterstitial : {0}, TimeLeft : {1}", TrueFalse(ready), fmt::format("{:.2f}", left));
    return ready;
}

void AdsManager::ExtendInterstitialTime() {
    Record("ExtendInterstitialTime");
    // At 100 s with a configured delay of 30 the next interstitial is allowed just after 130 s.
    InterstitialTimer = float(UnscaledNow() + RemoteConfigManager::Configuration().NextInterstitialDelay);
}

void AdsManager::ResetInterstitialTime() { InterstitialTimer = 0; }

bool AdsManager::HasInterstitial() {
    if (!ReadyForNextInterstitial()) return false;
    return FirstReady<IntersitialAdUnit>([](IntersitialAdUnit& u) { return u.HasInterstitial(false); }) != nullptr;
}

void AdsManager::ShowInterstitial(const std::string& placementName, std::function<void()> onAdClosed) {
    // Recorded before the checks, so a request that shows nothing is in the record as well. On
    // such an early return onAdClosed is dropped without being called.
    Record("ShowInterstitial", placementName);
    // The gap counts from the moment the ad closes.
    AdCallback closed = [onAdClosed = std::move(onAdClosed)] {
        // The game's callback runs first and its own requests count as the game's; only then does
        // the new gap start.
        if (onAdClosed) {
            GameCall game;
            onAdClosed();
        }
        InternalCall internal;
        ExtendInterstitialTime();
    };
    if (!ReadyForNextInterstitial()) return;
    size_t index = 0;
    auto* unit = FirstReady<IntersitialAdUnit>([](IntersitialAdUnit& u) { return u.HasInterstitial(true); }, &index);
    if (!unit) return;
    // Reports only the first interstitial that found a unit; index 0 is the first network in the
    // list.
    if (!flag) {
        flag = true;
        AnalyticsManager::SendEvent("Extras", {{"FirstInterstitialNetworkIndex", std::to_string(index)}});
    }
    {
        // Moved before the show, so an app-open ad requested around this one finds its time not
        // yet reached.
        InternalCall internal;
        ExtendAppOpenTime();
    }
    unit->ShowInterstitial(placementName, std::move(closed));
}

// ---- rewarded ----

bool AdsManager::HasRewardedAd() {
    return FirstReady<RewardedAdUnit>([](RewardedAdUnit& u) { return u.HasRewarded(false); }) != nullptr;
}

void AdsManager::ShowRewarded(const std::string& placementName, std::function<void()> UserReward) {
    Record("ShowRewarded", placementName);
    // Checked before any unit is asked, so a player who is offline gets the connection message and
    // not the one about a missing video. In both cases UserReward does not run.
    if (!InternetPanelManager::InternetAvailable()) {
        MobileToast::Show("Sorry, No Internet Connection!", true);
        return;
    }
    auto* unit = FirstReady<RewardedAdUnit>([](RewardedAdUnit& u) { return u.HasRewarded(true); });
    if (!unit) {
        MobileToast::Show("Video Ad not Available!", false);
        return;
    }
    AdCallback reward = [user = std::move(UserReward)] {
        GameCall game;
        if (user) user();
    };
    // The wrapper takes over the earlier callback, runs it and then restarts the interstitial gap,
    // so an interstitial does not follow the reward at once.
    if (RemoteConfigManager::Configuration().DelayInterstitialOnRewardedAd)
        reward = [first = std::move(reward)] {
            if (first) {
                GameCall game;
                first();
            }
            InternalCall internal;
            ExtendInterstitialTime();
        };
    {
        InternalCall internal;
        ExtendAppOpenTime();
    }
    unit->ShowRewarded(placementName, std::move(reward));
}

// ---- app-open ----

void AdsManager::ExtendAppOpenTime() {
    Record("ExtendAppOpenTime");
    // At 25 s of game time the next app-open ad is allowed just after 35 s. The starting value of
    // 10 holds back the first ten seconds in the same way.
    AppOpenTimer = float(GameNow() + NextAppOpenDelay);
}

void AdsManager::ShowAppOpen() {
    Record("ShowAppOpen");
    if (!MonetizationPreferences::HasUserConsent_UMP.Get()) {
        Message::LogWarning(Tag::SDK, "Cannot show appopen ad because user consent is not received!");
        return;
    }
    const double now = GameNow();
    const bool ready = now > double(AppOpenTimer);
    const double left = std::clamp(double(AppOpenTimer) - now, 0.0, double(NextAppOpenDelay));
    Message::Log(Tag::SDK, "AppOpen Left: {0}s, isReady: {1}", fmt::format("{:.2f}", left), TrueFalse(ready));
    if (!ready) return;
    // Passing true lets a unit without an ad start loading one, so a request that shows nothing
    // can still prepare the next.
    if (auto* unit = FirstReady<AppOpenAdUnit>([](AppOpenAdUnit& u) { return u.HasAppOpen(true); })) {
        InternalCall internal;
        unit->ShowAppOpen("on_app_pause");
        ExtendAppOpenTime();
    }
}

void AdsManager::ShowAppOpenOnLoad(bool value) {
    if (MonetizationConstants::isEditor) return;
    // Only switching on needs consent and a session count other than 1; switching off goes through
    // regardless of both.
    if (value && (!MonetizationPreferences::HasUserConsent_UMP.Get() || MonetizationPreferences::SessionCount.Get() == 1))
        return;
    Message::Log(Tag::SDK, "ShowAppOpenOnLoad : {0}", TrueFalse(value));
    for (const auto& n : adNetworks)
        if (auto* unit = n->GetAdType2<AppOpenAdUnit>()) unit->ShowAppopenOnLoad(value);
}

}  // namespace game::monetization
