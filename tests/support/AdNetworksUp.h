#pragma once
// Both simulated ad networks brought up on the current engine, as a launch with consent
// does: the services' host object ticking, consent stored, the ads manager initialised and
// stepped until both networks are ready and their first loads have answered.
#include <string_view>

#include "engine/Engine.h"
#include "game/monetization/MonetizationPreferences.h"
#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/runtime/MonetizationHost.h"
#include "platform/services/OutsideServices.h"
#include "platform/services/ads/AdAnswers.h"

namespace game::testing {

struct AdNetworksUp {
    // Seconds from Initialize until both networks are up and their first loads answered.
    static constexpr double kBringUpSeconds = 4.0;

    // Set the answers first (platform::services::AdAnswers); loads take what they find.
    static void BringUp(engine::Engine& e) {
        if (!e.FindObjectOfType<monetization::MonetizationHost>(true))
            e.CreateObject("MonetizationObject")->AddComponent<monetization::MonetizationHost>();
        monetization::MonetizationPreferences::HasUserConsent_UMP.Set(true);
        monetization::AdsManager::Initialize();
        e.RunFor(kBringUpSeconds);
    }

    // The rewarded answer for the next video. When no rewarded ad is ready, a load is asked
    // for as a request would, and answered.
    static void AnswerRewarded(engine::Engine& e, std::string_view word) {
        platform::services::AdAnswers::Rewarded(word);
        if (word == "none" || monetization::AdsManager::HasRewardedAd()) return;
        for (const auto& n : monetization::AdsManager::adNetworks) {
            monetization::RewardedAdUnit* unit = nullptr;
            if (n->IsInitialized() && n->TryGetAdType(unit)) unit->HasRewarded(true);
        }
        e.RunFor(1.2);
    }

    // The full-screen ad on screen ends now (a player's close at the end of the view), and the
    // game hears it at the next steps.
    static void FinishFullScreen(engine::Engine& e) {
        e.Step();  // the show's display reaches the game first
        platform::services::AdAnswers::CloseFullScreen();
        e.Step();
        e.Step();
    }
};

}  // namespace game::testing
