/*
 * Sends analytics events and ad revenue to Firebase, which may be used only after its dependency
 * check has succeeded. Events that come before Initialize are cached and replayed in order once it
 * succeeds; if it runs without a successful check, the cache is discarded and this object stays
 * off. Revenue is never cached. Event parameters are converted from JSON into one reused buffer,
 * fbParams, which is overwritten by each conversion and each revenue report.
 */
#include "game/monetization/analytics/FirebaseAnalyticsNetwork.h"

#include <memory>

#include "game/monetization/consent/ConsentManager.h"
#include "game/monetization/consent/ConsentSettingsAppliers.h"
#include "game/monetization/runtime/Message.h"
#include "platform/services/OutsideServices.h"

namespace game::monetization {
namespace {
using platform::services::FirebaseParameter;
platform::services::FirebaseApi& Firebase() { return platform::services::OutsideServices::Firebase(); }
constexpr const char* kErrorsPage = "https://firebase.google.com/docs/analytics/errors";
}  // namespace

FirebaseAnalyticsNetwork::FirebaseAnalyticsNetwork() {
    fbParams.reserve(16);
    // An engaged optional means events are still being collected; it is emptied on success and on
    // failure alike, which lets Log tell waiting from switched off.
    cacheEvents.emplace();
    cacheEvents->reserve(8);
}

void FirebaseAnalyticsNetwork::CheckAndFixDependenciesAsync(std::function<void()> onComplete) {
    // Cleared first, so a repeated check cannot lean on an earlier success while its answer is
    // pending.
    dependenciesAvailable_ = false;
    Message::Log(Tag::Firebase, "CheckAndFixDependenciesAsync");
    Firebase().CheckAndFixDependenciesAsync([onComplete = std::move(onComplete)](platform::services::DependencyStatus status) {
        Message::Log(Tag::Firebase, "DependencyStatus: {0}", platform::services::DependencyStatusName(status));
        if (status != platform::services::DependencyStatus::Available) return;
        // Set before onComplete runs, because that callback may lead to Initialize, which reads
        // the flag.
        dependenciesAvailable_ = true;
        if (onComplete) onComplete();
    });
}

void FirebaseAnalyticsNetwork::Initialize() {
    // Both outcomes are final for this object. Calling Initialize before the check has answered
    // counts as a failure, and a later success does not revive it.
    if (isInitialized_ || startFailed_) return;
    if (!dependenciesAvailable_) {
        // Nothing is tried again in this launch, so what is cached could never be sent.
        startFailed_ = true;
        cacheEvents.reset();
        Message::LogWarning(Tag::Firebase, "Analytics not started: dependencies are not available; cached events dropped");
        return;
    }
    // Must be true before the replay below; otherwise Log would treat the cached events as early
    // ones and not send them.
    isInitialized_ = true;
    Firebase().SetAnalyticsCollectionEnabled(true);
    ConsentManager::AddAndUpdateConsentService(std::make_shared<FirebaseConsentSettings>());
    Message::Log(Tag::Firebase, "Analytics collection enabled");
    // The cache is moved to a local and then reset, since a moved-from optional still counts as
    // engaged.
    auto cached = std::move(cacheEvents);
    cacheEvents.reset();
    if (!cached) return;
    for (auto& e : *cached) {
        Message::Log(Tag::Firebase, "Sending cached event '" + e.name + "'");
        if (e.parameters) SendEvent(e.name, *e.parameters);
        else SendEvent(e.name);
        e.Dispose();
    }
}

void FirebaseAnalyticsNetwork::SendEvent(const std::string& name) { Log(name, nullptr); }

void FirebaseAnalyticsNetwork::SendEvent(const std::string& name, const AnalyticsParameters& parameters) {
    // Null becomes a null pointer, so Log has a single way to say that there are no parameters.
    Log(name, parameters.is_null() ? nullptr : &parameters);
}

void FirebaseAnalyticsNetwork::Log(const std::string& name, const AnalyticsParameters* parameters) {
    // Checked before caching, so such an event is not stored either; ReportAdRevenue calls the SDK
    // directly and is not affected.
    if (name == "ad_impression") return;  // reserved for the revenue event
    if (!isInitialized_) {
        if (!cacheEvents) return;  // the start failed: Firebase stays off for this launch
        Message::Log(Tag::Firebase, "Cached event '" + name + "'");
        // The parameters are copied, as the caller's map may be gone by the time of the replay.
        cacheEvents->push_back({name, parameters ? std::optional<AnalyticsParameters>(*parameters) : std::nullopt});
        return;
    }
    // When no parameter survives conversion the event is still logged, by name alone.
    if (parameters && Convert(*parameters)) Firebase().LogEvent(name, fbParams);
    else Firebase().LogEvent(name);
}

// Flattens the top level of the map: integers, floating-point numbers and text keep their kind,
// booleans become "True" or "False", and arrays become JSON text. A map that is not an object
// yields no parameters.
bool FirebaseAnalyticsNetwork::Convert(const AnalyticsParameters& parameters) {
    fbParams.clear();
    if (!parameters.is_object()) return false;
    for (auto it = parameters.begin(); it != parameters.end(); ++it) {
        const auto& v = it.value();
        // Null values are skipped along with nested maps and give the same warning; the remaining
        // keys are still sent.
        if (v.is_null() || v.is_object()) {
            Message::LogWarning(Tag::Firebase, "Parameter '" + it.key() +
                                                   "' is a dictionary, and will be ignored. See error code '21' at " +
                                                   kErrorsPage);
            continue;
        }
        FirebaseParameter p{it.key(), {}};
        // The JSON library counts unsigned values as integers too, so they are excluded here and
        // tested for range next. An unsigned 5 becomes int64 5, while 9223372036854775808, one
        // above INT64_MAX, falls through to double and may lose precision at such sizes. The final
        // dump replaces invalid UTF-8 instead of throwing.
        if (v.is_number_integer() && !v.is_number_unsigned()) p.value = v.get<int64_t>();
        else if (v.is_number_unsigned() && v.get<uint64_t>() <= uint64_t(INT64_MAX)) p.value = int64_t(v.get<uint64_t>());
        else if (v.is_number()) p.value = v.get<double>();
        else if (v.is_boolean()) p.value = std::string(v.get<bool>() ? "True" : "False");
        else if (v.is_string()) p.value = v.get<std::string>();
        else p.value = v.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        fbParams.push_back(std::move(p));
    }
    return !fbParams.empty();
}

void FirebaseAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo& info) {
    if (!isInitialized_) return;
    // The buffer may still hold the previous event's parameters.
    fbParams.clear();
    fbParams.push_back({"ad_platform", info.Platform});
    fbParams.push_back({"ad_source", info.AdSource});
    fbParams.push_back({"ad_unit_name", info.AdUnitName});
    fbParams.push_back({"ad_format", std::string(AdFormatName(info.AdFormat))});
    fbParams.push_back({"value", info.Revenue});
    fbParams.push_back({"currency", info.Currency});
    fbParams.push_back({"ad_placement", info.AdPlacement});
    Firebase().LogEvent("ad_impression", fbParams);
}

}  // namespace game::monetization
