#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "platform/json/Json.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/firebase/FirebaseApi.h"

namespace platform::services {

// The simulated Firebase-like service. Its answers are set by tests and the driver; the
// values a fetch serves come from a JSON file (assets "RemoteSettings" unless another file
// is given), and activated values persist in the data folder across launches.
class FirebaseSim final : public FirebaseApi {
public:
    enum class FetchAnswer { Success, Failure, Incomplete };

    // Answers
    DependencyStatus dependencyAnswer = DependencyStatus::Available;
    FetchAnswer fetchAnswer = FetchAnswer::Success;
    double latencySeconds = 0;  // real seconds before each asynchronous answer

    // The server's values; unset, they are read from the remote-settings file at the fetch.
    void SetServerValues(std::map<std::string, std::string> values) { serverValues_ = std::move(values); }
    // A JSON object of key -> value (text, number, bool, or an object sent as its JSON text).
    static void SetRemoteSettingsFile(std::filesystem::path file);

    // FirebaseApi
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onAnswer) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetConsent(const std::vector<std::pair<ConsentType, ConsentStatus>>& consents) override;
    void SetDefaultsAsync(std::vector<std::pair<std::string, std::string>> defaults, std::function<void()> done) override;
    void FetchAsync(double cacheExpirationSeconds, std::function<void(bool completed)> done) override;
    ConfigInfo Info() const override { return info_; }
    void ActivateAsync(std::function<void(bool activated)> done) override;
    ConfigValue GetValue(const std::string& key) const override;

    // Observations
    bool collectionEnabled() const { return collectionEnabled_; }
    const std::map<std::string, std::string>& defaults() const { return defaults_; }
    ServiceLog& log() { return log_; }

    // Server values as the remote-settings file gives them; empty (error logged) when bad.
    static std::map<std::string, std::string> ReadServerValues(std::string_view json);

private:
    void Later(std::function<void()> continuation) const;
    std::map<std::string, std::string> ServerValues() const;
    const std::map<std::string, std::string>& Activated() const;
    static std::filesystem::path ActivatedFile();

    bool collectionEnabled_ = false;
    std::map<std::string, std::string> defaults_;
    std::optional<std::map<std::string, std::string>> serverValues_;
    std::optional<std::map<std::string, std::string>> fetched_;
    mutable std::optional<std::map<std::string, std::string>> activated_;  // read on first use
    ConfigInfo info_;
    ServiceLog log_{"firebase"};
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // continuations of a replaced service do nothing
};

}  // namespace platform::services
