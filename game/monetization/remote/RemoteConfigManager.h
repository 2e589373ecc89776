#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/monetization/remote/BaseRemoteConfigService.h"
#include "game/monetization/remote/RemoteConfiguration.h"

namespace game::monetization {

// The remote settings of the services and the live advertising settings built from the
// remote "AdsSettings". Main thread.
class RemoteConfigManager {
public:
    static constexpr const char* REMOTE_KEY = "AdsSettings";

    // The live settings, built on first read. Read it at each use; keep no reference.
    static const RemoteConfiguration& Configuration();
    // Starts the service's fetch; called once the analytics dependency check succeeded.
    static void Initialize();
    static void AddOrUpdateValue(const std::string& key, RemoteDefault value);
    template <class T>
    static RemoteValue<T> GetRemoteValue(const std::string& key) {
        return remoteConfig().GetRemoteValue<T>(key);
    }

    static CallbackId AddOnFetchComplete(std::function<void()> callback);
    static void RemoveOnFetchComplete(CallbackId id);
    static CallbackId AddOnFetchCompleteWithSuccess(std::function<void(bool, const std::string&)> callback);
    static void RemoveOnFetchCompleteWithSuccess(CallbackId id);

    // Both arguments are ignored: every fetch result rebuilds from what the lookup finds.
    static void CreateAndUpdateConfig(bool success, const std::string& message);
    // Forgets the live settings and starts over with a fresh service.
    static void Dispose();

    static BaseRemoteConfigService& remoteConfig();

private:
    static std::unique_ptr<BaseRemoteConfigService>& service();
    static std::unique_ptr<RemoteConfiguration> m_Configuration;
};

}  // namespace game::monetization
