#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform::services {

// What the game calls on the Firebase-like analytics and remote-settings service. Every
// asynchronous answer continues on the main thread by itself, at a later step.

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissingDependency,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus s);

struct FirebaseParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
};

enum class LastFetchStatus { Success, Failure, Pending };
const char* LastFetchStatusName(LastFetchStatus s);

// Numbered as the game's FetchSource.
enum class ValueSource { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };

struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::StaticValue;
};

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    int64_t fetchTimeUtcSeconds = 0;
};

// Consent kinds and answers, given in the order the caller lists them.
enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };
const char* ConsentTypeName(ConsentType t);

class FirebaseApi {
public:
    virtual ~FirebaseApi() = default;

    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onAnswer) = 0;

    // Analytics
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetConsent(const std::vector<std::pair<ConsentType, ConsentStatus>>& consents) = 0;

    // Remote settings: the defaults are taken as they stand when handed over.
    virtual void SetDefaultsAsync(std::vector<std::pair<std::string, std::string>> defaults, std::function<void()> done) = 0;
    // done(true) when the fetch task completed (its status then says how it went).
    virtual void FetchAsync(double cacheExpirationSeconds, std::function<void(bool completed)> done) = 0;
    virtual ConfigInfo Info() const = 0;
    virtual void ActivateAsync(std::function<void(bool activated)> done) = 0;
    // An unknown key answers the empty text from the static source.
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace platform::services
