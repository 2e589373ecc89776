/*
 * Connects the analytics hub to the Adjust SDK: start-up turns the stored configuration into an
 * SDK config, starts the SDK and then registers a consent applier. Ad revenue is copied field by
 * field into an Adjust record, but only once start-up has finished; earlier reports are dropped,
 * not queued. Attribution news flows the other way, from the SDK callback through the thread
 * dispatcher to AppMetrica.
 */
#include "game/monetization/analytics/AdjustAnalyticsNetwork.h"

#include <memory>

#include "game/monetization/MonetizationConfigurationsPath.h"
#include "game/monetization/config/ConfigurationAssets.h"
#include "game/monetization/config/ConfigurationLoader.h"
#include "game/monetization/consent/ConsentManager.h"
#include "game/monetization/consent/ConsentSettingsAppliers.h"
#include "game/monetization/runtime/Message.h"
#include "game/monetization/runtime/ThreadDispatcher.h"
#include "platform/services/OutsideServices.h"

namespace game::monetization {
namespace {
using platform::services::OutsideServices;

// Runs on the attribution service's own thread: only the logger and the dispatcher here.
void OnAttributionChanged(const platform::services::AdjustAttribution& attribution) {
    Message::Log(Tag::Adjust, "Attribution changed: {0}", attribution.trackerName);
    // The JSON text is built here and captured by value, because the queued lambda runs later,
    // when the referenced attribution may be gone.
    ThreadDispatcher::Enqueue([json = platform::WriteJson(attribution.ToJson())] {
        OutsideServices::AppMetrica().ReportExternalAttribution("adjust", json);
    });
}
}  // namespace

void AdjustAnalyticsNetwork::Initialize() {
    Message::Log(Tag::Adjust, "Initiazling...");
    const auto settings = LoadConfiguration<AdjustConfiguration>(MonetizationConfigurationsPath::Adjust);
    platform::services::AdjustConfig config;
    config.appToken = settings.AppToken;
    // The configuration enums are carried over by number, so their values must stay equal to those
    // of the platform enums; renumbering one side would silently select another environment or log
    // level.
    config.environment = platform::services::AdjustEnvironment(int(settings.Environment));
    config.logLevel = platform::services::AdjustLogLevel(int(settings.LogLevel));
    // Set before Start, since the config is moved into that call and cannot be changed from here
    // afterwards.
    config.attributionChanged = OnAttributionChanged;
    OutsideServices::Adjust().Start(std::move(config));
    ConsentManager::AddAndUpdateConsentService(std::make_shared<AdjustConsentSettings>());
    isInitialized_ = true;
}

std::optional<std::string> AdjustAnalyticsNetwork::SourceOf(const std::string& platform) {
    if (platform == AdPlatforms::APPLOVIN) return "applovin_max_sdk";
    if (platform == AdPlatforms::ADMOB) return "admob_sdk";
    return std::nullopt;
}

void AdjustAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo& info) {
    if (!isInitialized_) return;
    platform::services::AdjustAdRevenue revenue;
    // An unknown platform leaves the source empty, yet the revenue is still tracked.
    revenue.source = SourceOf(info.Platform);
    revenue.revenue = info.Revenue;
    revenue.currency = info.Currency;
    revenue.placement = info.AdPlacement;
    revenue.network = info.AdSource;
    revenue.unit = info.AdUnitName;
    OutsideServices::Adjust().TrackAdRevenue(revenue);
}

}  // namespace game::monetization
