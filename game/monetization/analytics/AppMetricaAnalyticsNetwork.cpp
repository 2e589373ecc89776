/*
 * Activates AppMetrica from the stored configuration and forwards events and ad revenue to it.
 * Activation happens in the constructor, so creating the object is enough and events can be sent
 * before the other networks are initialized. Events with parameters travel as one JSON text, while
 * ad revenue is mapped to a typed record with the ad format translated to AppMetrica's own set.
 */
#include "game/monetization/analytics/AppMetricaAnalyticsNetwork.h"

#include "game/monetization/MonetizationConfigurationsPath.h"
#include "game/monetization/config/ConfigurationAssets.h"
#include "game/monetization/config/ConfigurationLoader.h"
#include "game/monetization/startup/MonetizationInitializeOnLoad.h"
#include "platform/services/OutsideServices.h"

namespace game::monetization {
namespace {
platform::services::AppMetricaApi& AppMetrica() { return platform::services::OutsideServices::AppMetrica(); }
}  // namespace

AppMetricaAnalyticsNetwork::AppMetricaAnalyticsNetwork() {
    // The configuration must be loadable when the object is created, since there is no later
    // initialization step that reads it.
    const auto settings = LoadConfiguration<AppMetricaConfiguration>(MonetizationConfigurationsPath::AppMetrica);
    platform::services::AppMetricaConfig config;
    config.apiKey = settings.ApiKey;
    config.sessionsAutoTracking = settings.SessionsAutoTracking;
    config.nativeCrashReporting = settings.NativeCrashReporting;
    config.crashReporting = settings.CrashReporting;
    config.sessionTimeout = settings.SessionTimeout;
    config.logs = settings.Logs;
    config.firstActivationAsUpdate = false;
    AppMetrica().Activate(config);
    // Set once Activate returns; no result of the activation is examined, so the flag means that
    // activation was requested.
    isInitialized_ = true;
}

void AppMetricaAnalyticsNetwork::SendEvent(const std::string& name) {
    if (!isInitialized_) return;
    AppMetrica().ReportEvent(name);
}

void AppMetricaAnalyticsNetwork::SendEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (!isInitialized_) return;
    // Calls made straight through the interface can still carry null, which would otherwise be
    // written out as the JSON text "null".
    if (parameters.is_null()) return AppMetrica().ReportEvent(name);
    AppMetrica().ReportEvent(name, platform::WriteJson(parameters));
}

// Several formats share a type: a collapsible banner counts as Banner, and an app-open ad becomes
// Other.
platform::services::AppMetricaAdType AppMetricaAnalyticsNetwork::AdTypeOf(AdFormat format) {
    using T = platform::services::AppMetricaAdType;
    // There is no default case, so compilers that check enum switches can point out a newly added
    // format; a value outside the enum falls through to Other below.
    switch (format) {
        case AdFormat::Interstitial: return T::Interstitial;
        case AdFormat::Rewarded: return T::Rewarded;
        case AdFormat::AppOpen: return T::Other;
        case AdFormat::Banner: return T::Banner;
        case AdFormat::MRec: return T::Mrec;
        case AdFormat::CollapsibleBanner: return T::Banner;
    }
    return T::Other;
}

void AppMetricaAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo& info) {
    if (!isInitialized_) return;
    platform::services::AppMetricaAdRevenue revenue;
    revenue.revenue = info.Revenue;
    revenue.currency = info.Currency;
    // The network is the source that filled the ad; the mediating platform goes into the payload
    // instead.
    revenue.adNetwork = info.AdSource;
    revenue.adUnitId = info.AdUnitName;
    revenue.adPlacementName = info.AdPlacement;
    revenue.adType = AdTypeOf(info.AdFormat);
    // The payload has one entry whose key is the Version constant and whose value is the platform:
    // with Platform "AppLovin" it reads {Version: "AppLovin"}. Changing the constant therefore
    // changes the key in the reports.
    revenue.payload = {{MonetizationInitializeOnLoad::Version, info.Platform}};
    AppMetrica().ReportAdRevenue(revenue);
}

}  // namespace game::monetization
