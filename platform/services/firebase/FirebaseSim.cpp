/*
 * Answers analytics and remote-settings calls inside the process. Analytics calls add records to
 * the service log, while asynchronous calls go through Later, which starts a timed routine on the
 * current engine. Setting values move in stages: FetchAsync fills fetched_, ActivateAsync moves
 * that set into activated_ and writes it to disk, and GetValue looks at the activated values
 * before the defaults. A fetch alone therefore changes nothing that GetValue returns.
 */
#include "platform/services/firebase/FirebaseSim.h"

#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <system_error>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "platform/Files.h"
#include "platform/Device.h"

namespace platform::services {
namespace {

// Guards the path below, which is shared by all instances of the service and outlives each of
// them.
std::mutex gFileMutex;
std::filesystem::path gRemoteSettingsFile;

// The parameters are taken by value because the coroutine frame must own them across the wait. The
// life token is checked after the wait: once the service is destroyed, a continuation that
// captured its pointer must not run.
engine::Routine ContinueAfter(double seconds, std::weak_ptr<int> alive, std::function<void()> continuation) {
    co_await engine::WaitForStopwatch{seconds};
    if (!alive.expired()) continuation();
}

JsonValue ParameterValue(const FirebaseParameter& p) {
    return std::visit([](const auto& v) { return JsonValue(v); }, p.value);
}

// An empty file gives an empty text, while nullopt means the file could not be opened;
// ServerValues logs an error for the second case.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

const char* DependencyStatusName(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissingDependency: return "UnavailableMissingDependency";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators. With no default case in the switch, a
    // compiler can still warn when a new enumerator lacks its name.
    return "UnavailableOther";
}

const char* LastFetchStatusName(LastFetchStatus s) {
    switch (s) {
        case LastFetchStatus::Success: return "Success";
        case LastFetchStatus::Failure: return "Failure";
        case LastFetchStatus::Pending: return "Pending";
    }
    return "Pending";
}

// The path is read when a fetch is answered, so a change also affects fetches still waiting. An
// empty path goes back to the "RemoteSettings" resource.
void FirebaseSim::SetRemoteSettingsFile(std::filesystem::path file) {
    std::lock_guard lock(gFileMutex);
    gRemoteSettingsFile = std::move(file);
}

// The routine receives life_ as a weak pointer, so a pending answer does not keep the service
// alive. The latency is read here; changing it later leaves answers already under way as they are.
void FirebaseSim::Later(std::function<void()> continuation) const {
    engine::Engine::Current().routines().Start(ContinueAfter(latencySeconds, life_, std::move(continuation)), nullptr);
}

void FirebaseSim::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onAnswer) {
    // Copied at the call, so a change of dependencyAnswer during the latency does not alter this
    // answer. FetchAsync differs: it reads fetchAnswer when the latency is over.
    const DependencyStatus answer = dependencyAnswer;
    Later([onAnswer = std::move(onAnswer), answer] {
        if (onAnswer) onAnswer(answer);
    });
}

void FirebaseSim::SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled_ = enabled; }

void FirebaseSim::LogEvent(const std::string& name) { log_.Append({{"kind", "event"}, {"name", name}}); }

void FirebaseSim::LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
    JsonValue values = JsonValue::object();
    // Assigned by name, so of two parameters with the same name the later one is logged.
    for (const auto& p : parameters) values[p.name] = ParameterValue(p);
    log_.Append({{"kind", "event"}, {"name", name}, {"parameters", values}});
}

void FirebaseSim::SetUserProperty(const std::string& name, const std::string& value) {
    log_.Append({{"kind", "user_property"}, {"name", name}, {"value", value}});
}

const char* ConsentTypeName(ConsentType t) {
    switch (t) {
        case ConsentType::AnalyticsStorage: return "analytics_storage";
        case ConsentType::AdStorage: return "ad_storage";
        case ConsentType::AdUserData: return "ad_user_data";
        case ConsentType::AdPersonalization: return "ad_personalization";
    }
    return "unknown";
}

void FirebaseSim::SetConsent(const std::vector<std::pair<ConsentType, ConsentStatus>>& consents) {
    // An array keeps the caller's order, and a type listed twice stays visible as two entries.
    JsonValue list = JsonValue::array();
    for (const auto& [type, status] : consents)
        list.push_back({{"type", ConsentTypeName(type)}, {"status", status == ConsentStatus::Granted ? "granted" : "denied"}});
    log_.Append({{"kind", "consent"}, {"consents", list}});
}

void FirebaseSim::SetDefaultsAsync(std::vector<std::pair<std::string, std::string>> defaults, std::function<void()> done) {
    // Replaces the earlier defaults rather than merging with them. GetValue sees the new ones at
    // once, before done is called.
    defaults_.clear();
    for (auto& [key, value] : defaults) defaults_[key] = value;
    Later([done = std::move(done)] {
        if (done) done();
    });
}

void FirebaseSim::FetchAsync(double /*cacheExpirationSeconds*/, std::function<void(bool)> done) {
    info_.lastFetchStatus = LastFetchStatus::Pending;
    // A fetch needs the network: on a device that is offline it fails as the real one does.
    const Device* device = Device::TryCurrent();
    // Connectivity is sampled at the call, not at the answer. Without a current device the fetch
    // counts as online.
    const bool offline = device && !device->internetReachable();
    Later([this, offline, done = std::move(done)] {
        const FetchAnswer answer = offline ? FetchAnswer::Failure : fetchAnswer;
        if (offline) engine::Log::Warning("Firebase-like service: the remote settings fetch failed: no network connection");
        // Failure still passes true to done, because the task completed; the caller has to read
        // Info() to learn the result. Incomplete passes false and leaves the status at Pending.
        const bool completed = answer != FetchAnswer::Incomplete;
        if (answer == FetchAnswer::Success) {
            // Replaces a fetched set that was not yet activated. A failed fetch leaves both that
            // set and the last fetch time untouched.
            fetched_ = ServerValues();
            info_.lastFetchStatus = LastFetchStatus::Success;
            info_.fetchTimeUtcSeconds = engine::Engine::Current().wallClock().NowUtcSeconds();
        } else if (answer == FetchAnswer::Failure) {
            info_.lastFetchStatus = LastFetchStatus::Failure;
        }
        if (done) done(completed);
    });
}

void FirebaseSim::ActivateAsync(std::function<void(bool)> done) {
    Later([this, done = std::move(done)] {
        // True whenever a fetched set was waiting, even if its values equal the active ones. A
        // second activation without a new fetch reports false.
        const bool changed = fetched_.has_value();
        if (fetched_) {
            activated_ = std::move(*fetched_);
            // Moving from the optional's content leaves the optional engaged, so without this
            // reset the next activation would report a change and install a moved-from map.
            fetched_.reset();
            const auto file = ActivatedFile();
            if (!file.empty()) {
                JsonValue out = JsonValue::object();
                for (const auto& [k, v] : *activated_) out[k] = v;
                std::error_code ec;
                std::filesystem::create_directories(file.parent_path(), ec);
                // Whole or not at all: a failed write keeps the values activated before.
                if (!WriteFileAtomically(file, WriteJson(out)))
                    engine::Log::Error("Remote settings: cannot keep the activated values in {}", file.string());
            }
        }
        if (done) done(changed);
    });
}

// Presence decides, not content: an activated empty text still wins over a default. With default
// "3" and fetched "5" for one key, the answer is "3" from DefaultValue until activation, then "5"
// from RemoteValue.
ConfigValue FirebaseSim::GetValue(const std::string& key) const {
    const auto& active = Activated();
    if (auto it = active.find(key); it != active.end()) return {it->second, ValueSource::RemoteValue};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::DefaultValue};
    return {"", ValueSource::StaticValue};
}

// Reads both the server's values and the file ActivateAsync keeps. That file holds only strings,
// so activated values come back as they were written.
std::map<std::string, std::string> FirebaseSim::ReadServerValues(std::string_view json) {
    std::map<std::string, std::string> out;
    auto parsed = ParseJson(json, JsonLimits{}, "the remote settings");
    if (!parsed) return out;
    if (!parsed->is_object()) {
        engine::Log::Error("The remote settings: expected a JSON object of key -> value");
        return out;
    }
    for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        const auto& v = it.value();
        // A null leaves the key out, so GetValue falls through to its default.
        if (v.is_null()) continue;
        // Strings are copied as they are; written as JSON they would gain quotes.
        if (v.is_string()) out[it.key()] = v.get<std::string>();
        else if (v.is_boolean()) out[it.key()] = v.get<bool>() ? "true" : "false";
        else out[it.key()] = WriteJson(v);  // numbers in their shortest form; objects as JSON text
    }
    return out;
}

std::map<std::string, std::string> FirebaseSim::ServerValues() const {
    // Values set in code win over both file and resource, even when the map is empty.
    if (serverValues_) return *serverValues_;
    std::filesystem::path file;
    {
        // The lock covers just the copy of the path, so reading the file does not block
        // SetRemoteSettingsFile.
        std::lock_guard lock(gFileMutex);
        file = gRemoteSettingsFile;
    }
    if (!file.empty()) {
        auto text = ReadFile(file);
        if (!text) {
            engine::Log::Error("The remote settings file {} cannot be read; the server has no values", file.string());
            return {};
        }
        return ReadServerValues(*text);
    }
    auto text = engine::Engine::Current().resources().LoadText("RemoteSettings");
    return text ? ReadServerValues(*text) : std::map<std::string, std::string>{};
}

std::filesystem::path FirebaseSim::ActivatedFile() {
    // Without a data folder the path is empty, which ActivateAsync and Activated both take as a
    // sign to keep the values in memory only.
    const auto folder = ServiceLog::DataFolder();
    return folder.empty() ? std::filesystem::path{} : folder / "services" / "firebase-remote-config.json";
}

const std::map<std::string, std::string>& FirebaseSim::Activated() const {
    if (activated_) return *activated_;
    // Filled before the file is looked for, so a missing or unreadable file is remembered as an
    // empty set and the disk is not tried again on each GetValue.
    activated_.emplace();
    const auto file = ActivatedFile();
    if (file.empty() || !std::filesystem::exists(file)) return *activated_;
    auto text = ReadFile(file);
    if (text) *activated_ = ReadServerValues(*text);
    return *activated_;
}

}  // namespace platform::services
