/*
 * Sets out the interface through which the game sends events, ad revenue, exceptions and
 * attribution to an analytics service, with the plain structs it passes. Activate has to come
 * first, and structured details travel as JSON text.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace platform::services {

// What the game calls on the AppMetrica-like analytics service. Calls made before the
// activation are dropped.

struct AppMetricaConfig {
    std::string apiKey;  // never logged
    bool sessionsAutoTracking = true;
    bool nativeCrashReporting = true;
    bool crashReporting = true;
    int sessionTimeout = 10;  // seconds
    bool logs = false;
    bool firstActivationAsUpdate = false;
};

enum class AppMetricaAdType { Native, Banner, Rewarded, Interstitial, Mrec, Other };
const char* AppMetricaAdTypeName(AppMetricaAdType t);

struct AppMetricaAdRevenue {
    double revenue = 0;
    std::string currency;
    std::string adNetwork;
    std::string adUnitId;
    std::string adPlacementName;
    AppMetricaAdType adType = AppMetricaAdType::Other;
    // Pairs keep their order and may repeat a key. AppMetricaSim folds them into a JSON object,
    // where the last value of a repeated key wins.
    std::vector<std::pair<std::string, std::string>> payload;
};

class AppMetricaApi {
public:
    virtual ~AppMetricaApi() = default;
    virtual void Activate(const AppMetricaConfig& config) = 0;
    virtual bool IsActivated() const = 0;
    virtual void ReportEvent(const std::string& name) = 0;
    // The simulated service logs this text as it stands, without parsing it.
    virtual void ReportEvent(const std::string& name, const std::string& json) = 0;
    virtual void ReportAdRevenue(const AppMetricaAdRevenue& revenue) = 0;
    virtual void ReportUnhandledException(const std::string& type, const std::string& message) = 0;
    virtual void ReportExternalAttribution(const std::string& source, const std::string& json) = 0;
};

}  // namespace platform::services
