/*
 * Connects the executable's launch steps and the driver's commands to the services and to the
 * simulated outside services behind them.
 */
#include "game/monetization/MonetizationRun.h"

#include <stdexcept>

#include "platform/services/ads/AdAnswers.h"
#include "game/monetization/startup/MonetizationInitializeOnLoad.h"
#include "platform/services/OutsideServices.h"

namespace game::monetization {

void MonetizationRun::BeforeFirstScene(const std::filesystem::path& dataDir, const std::filesystem::path& remoteSettingsFile) {
    // Both locations are set before Activate, so they are in place for whatever it starts.
    platform::services::OutsideServices::SetDataFolder(dataDir);
    platform::services::FirebaseSim::SetRemoteSettingsFile(remoteSettingsFile);
    MonetizationInitializeOnLoad::Activate();
}

void MonetizationRun::AfterFirstScene() { MonetizationInitializeOnLoad::OnGameInitialized(); }

nlohmann::ordered_json MonetizationRun::EventsCommand() {
    return nlohmann::ordered_json::parse(platform::services::OutsideServices::DrainEventsJson());
}

nlohmann::ordered_json MonetizationRun::AdsCommand(const std::vector<std::string>& words) {
    // The order of the tests matters: the size is checked before either word is read, and the
    // answer is changed only when the first word is "rewarded". A word that Rewarded refuses ends
    // in the same exception.
    if (words.size() != 2 || words[0] != "rewarded" || !platform::services::AdAnswers::Rewarded(words[1]))
        throw std::invalid_argument("ads takes: rewarded grant|withhold|none");
    return {{"rewarded", words[1]}};
}

}  // namespace game::monetization
