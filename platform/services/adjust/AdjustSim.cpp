/*
 * Simulates an attribution service that logs what the game reports and passes attributions to the
 * game's callback on a separate thread. Start and ChangeAttribution both deliver through Report,
 * which posts the callback with its own copy of the attribution. Ad revenue that comes before
 * Start is dropped, while sharing records are logged at any time.
 */
#include "platform/services/adjust/AdjustSim.h"

#include "engine/Log.h"

namespace platform::services {

const char* AdjustEnvironmentName(AdjustEnvironment e) {
    return e == AdjustEnvironment::Production ? "production" : "sandbox";
}

JsonValue AdjustAttribution::ToJson() const {
    return {{"trackerToken", trackerToken}, {"trackerName", trackerName}, {"network", network}, {"campaign", campaign},
            {"adgroup", adgroup},           {"creative", creative},       {"clickLabel", clickLabel}};
}

void AdjustSim::Start(AdjustConfig config) {
    // A missing token only warns; the start goes on and tokenGiven_ keeps the fact for tests.
    if (config.appToken.empty()) engine::Log::Warning("Adjust-like service: started without an app token");
    tokenGiven_ = !config.appToken.empty();
    std::optional<AdjustAttribution> first;
    {
        // This lock must end before Report runs, since Report takes the same non-recursive mutex
        // and would deadlock.
        std::lock_guard lock(mutex_);
        environment_ = config.environment;
        attributionChanged_ = std::move(config.attributionChanged);
        first = attribution_;
    }
    // Set after the fields above with release order, so a thread that sees true in IsStarted also
    // sees the stored callback and environment.
    started_.store(true, std::memory_order_release);
    if (first) Report(*first);
}

void AdjustSim::TrackAdRevenue(const AdjustAdRevenue& r) {
    if (!IsStarted()) return;
    log_.Append({{"kind", "ad_revenue"},
                 {"source", r.source ? JsonValue(*r.source) : JsonValue(nullptr)},
                 {"revenue", r.revenue},
                 {"currency", r.currency},
                 {"placement", r.placement},
                 {"network", r.network},
                 {"unit", r.unit}});
}

void AdjustSim::TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) {
    JsonValue options = JsonValue::array();
    for (const auto& [partner, key, value] : sharing.granularOptions)
        options.push_back({{"partner", partner}, {"key", key}, {"value", value}});
    log_.Append({{"kind", "third_party_sharing"},
                 {"enabled", sharing.isEnabled ? JsonValue(*sharing.isEnabled) : JsonValue(nullptr)},
                 {"granularOptions", options}});
}

void AdjustSim::SetAttributionOnStart(std::optional<AdjustAttribution> attribution) {
    std::lock_guard lock(mutex_);
    attribution_ = std::move(attribution);
}

void AdjustSim::ChangeAttribution(AdjustAttribution attribution) {
    {
        std::lock_guard lock(mutex_);
        // Stored as well as reported, so a later Start reports this attribution and not the
        // default one.
        attribution_ = attribution;
    }
    if (IsStarted()) Report(attribution);
}

void AdjustSim::Report(const AdjustAttribution& attribution) {
    std::function<void(const AdjustAttribution&)> callback;
    {
        std::lock_guard lock(mutex_);
        // Copied under the lock, so a delivery already posted keeps its callback even if another
        // Start replaces the stored one.
        callback = attributionChanged_;
    }
    if (!callback) return;
    thread_.Post([callback = std::move(callback), attribution] { callback(attribution); });
}

AdjustEnvironment AdjustSim::environment() const {
    std::lock_guard lock(mutex_);
    return environment_;
}

}  // namespace platform::services
