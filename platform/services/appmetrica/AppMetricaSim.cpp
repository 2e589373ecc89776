/*
 * Records analytics calls in a service log, one record per report, once Activate has set an atomic
 * flag. Reports check that flag first and return without queueing anything if it is unset. The
 * configuration sits behind its own mutex, so threads may report while another reads or replaces
 * it.
 */
#include "platform/services/appmetrica/AppMetricaSim.h"

#include "engine/Log.h"

namespace platform::services {
namespace {
// Event texts arrive as JSON; kept as values when they parse, else as the text itself.
JsonValue Embedded(const std::string& json) {
    // The last argument turns exceptions off, so malformed text gives a discarded value to test
    // for. Text holding {"a":1} becomes an object, while abc stays a string.
    auto v = JsonValue::parse(json, nullptr, false);
    if (v.is_discarded()) return json;
    return v;
}
}  // namespace

const char* AppMetricaAdTypeName(AppMetricaAdType t) {
    switch (t) {
        case AppMetricaAdType::Native: return "Native";
        case AppMetricaAdType::Banner: return "Banner";
        case AppMetricaAdType::Rewarded: return "Rewarded";
        case AppMetricaAdType::Interstitial: return "Interstitial";
        case AppMetricaAdType::Mrec: return "Mrec";
        case AppMetricaAdType::Other: return "Other";
    }
    return "Other";
}

void AppMetricaSim::Activate(const AppMetricaConfig& config) {
    {
        // Held just for the copy and the clearing, so activation() cannot see the key in between.
        std::lock_guard lock(configMutex_);
        config_ = config;
        config_.apiKey.clear();  // the key is handed over, never kept where it could be printed
    }
    // Taken from the caller's config, because the stored copy has already lost its key.
    keyGiven_ = !config.apiKey.empty();
    if (config.apiKey.empty()) engine::Log::Warning("AppMetrica-like service: activated without an API key");
    // Stored last with release order: a thread that reads true through the acquire load in
    // IsActivated also sees the configuration written above.
    activated_.store(true, std::memory_order_release);
}

AppMetricaConfig AppMetricaSim::activation() const {
    std::lock_guard lock(configMutex_);
    return config_;
}

void AppMetricaSim::ReportEvent(const std::string& name) {
    if (!IsActivated()) return;
    log_.Append({{"kind", "event"}, {"name", name}});
}

void AppMetricaSim::ReportEvent(const std::string& name, const std::string& json) {
    if (!IsActivated()) return;
    log_.Append({{"kind", "event"}, {"name", name}, {"json", json}});
}

void AppMetricaSim::ReportAdRevenue(const AppMetricaAdRevenue& r) {
    if (!IsActivated()) return;
    JsonValue payload = JsonValue::object();
    // A repeated key keeps its last value.
    for (const auto& [k, v] : r.payload) payload[k] = v;
    log_.Append({{"kind", "ad_revenue"},
                 {"revenue", r.revenue},
                 {"currency", r.currency},
                 {"adNetwork", r.adNetwork},
                 {"adUnitId", r.adUnitId},
                 {"adPlacementName", r.adPlacementName},
                 {"adType", AppMetricaAdTypeName(r.adType)},
                 {"payload", payload}});
}

void AppMetricaSim::ReportUnhandledException(const std::string& type, const std::string& message) {
    if (!IsActivated()) return;
    log_.Append({{"kind", "unhandled_exception"}, {"type", type}, {"message", message}});
}

void AppMetricaSim::ReportExternalAttribution(const std::string& source, const std::string& json) {
    if (!IsActivated()) return;
    // Parsed so the attribution nests in the record as JSON, unlike the event text above, which is
    // logged as a plain string.
    log_.Append({{"kind", "external_attribution"}, {"source", source}, {"attribution", Embedded(json)}});
}

}  // namespace platform::services
