#pragma once
// What the rest of the services read of the player's consent. For the ad networks:
//
//   ConsentManager::HasUserConsent()          // a consent flow delivered a real answer
//                                             //   (this launch or an earlier one)
//   ConsentManager::PersonalizedAdsAllowed()  // false until then, and after a refusal;
//                                             //   AdMob's "npa" is "1" exactly when false
//   ConsentManager::CreateConsentInfo()       // {IsEuropeArea, IsPersonalized} as pushed
//   ConsentManager::AddAndUpdateConsentService(std::make_shared<ApplovinConsentSettings>());
//                                             // an applier: gets the consent at once and on
//                                             //   every UpdateAllServices
//   auto id = ConsentManager::OnConsentUpdated().Add([](const ConsentInfo& info) { ... });
//                                             // raised by UpdateAllServices, after the appliers
//
// All of it runs on the main thread.
#include <functional>
#include <memory>
#include <vector>

#include "game/monetization/consent/ConsentInfo.h"
#include "game/monetization/consent/IConsentSettingsService.h"
#include "game/monetization/runtime/CallbackList.h"

namespace game::monetization {

class IAdvanceUMPService;

class ConsentManager {
public:
    // The one consent flow of the process, created on first use.
    static IAdvanceUMPService& UMP();

    // Waits for the internet (checking every 2 s), then starts the consent flow with the
    // consent configuration; the result comes later through onComplete, on the main thread.
    static void InitializeAsync(std::function<void(const UMPResult&)> onComplete);
    static void FetchUmpInfo(std::function<void(const UMPResult&)> onComplete);

    static void AddAndUpdateConsentService(std::shared_ptr<IConsentSettingsService> service);
    // Logs "[UMP] Updating all consent services" and applies one ConsentInfo to every applier.
    static void UpdateAllServices();
    // IsEuropeArea: the stored European-area answer. IsPersonalized: the stored personalised
    // answer, and only once a consent was received (a fresh install is not personalised).
    static ConsentInfo CreateConsentInfo();

    // The stored "consent received" mark.
    static bool HasUserConsent();
    // Whether ad requests may be personalised: CreateConsentInfo().IsPersonalized.
    static bool PersonalizedAdsAllowed();
    static CallbackList<const ConsentInfo&>& OnConsentUpdated();

    static size_t serviceCount() { return ConsentServices().size(); }
    // Forgets the appliers (the host object is gone).
    static void Dispose();
    // Back to the state of a new process (tests, the driver's relaunch).
    static void Reset();

private:
    static std::vector<std::shared_ptr<IConsentSettingsService>>& ConsentServices();
};

}  // namespace game::monetization
