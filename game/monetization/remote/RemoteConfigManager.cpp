/*
 * Gives the game one static entry to the remote settings and keeps the live advertising settings
 * in step with them. Initialize subscribes CreateAndUpdateConfig and starts the fetch, and each
 * result then goes through the lookup into the same settings object. A read before that builds the
 * object from what the lookup finds at that time.
 */
#include "game/monetization/remote/RemoteConfigManager.h"

#include "game/monetization/remote/FirebaseRemoteConfigService.h"

namespace game::monetization {

std::unique_ptr<RemoteConfiguration> RemoteConfigManager::m_Configuration;

std::unique_ptr<BaseRemoteConfigService>& RemoteConfigManager::service() {
    static std::unique_ptr<BaseRemoteConfigService> instance = std::make_unique<FirebaseRemoteConfigService>();
    return instance;
}

BaseRemoteConfigService& RemoteConfigManager::remoteConfig() { return *service(); }

const RemoteConfiguration& RemoteConfigManager::Configuration() {
    if (!m_Configuration) CreateAndUpdateConfig(false, {});
    return *m_Configuration;
}

void RemoteConfigManager::Initialize() {
    // Subscribed before the fetch starts, so its result cannot be missed. Callbacks run in
    // subscription order, so listeners added later to this event see the updated settings.
    AddOnFetchCompleteWithSuccess(&RemoteConfigManager::CreateAndUpdateConfig);
    remoteConfig().Initialize();
}

void RemoteConfigManager::AddOrUpdateValue(const std::string& key, RemoteDefault value) {
    remoteConfig().AddOrUpdateValue(key, std::move(value));
}

CallbackId RemoteConfigManager::AddOnFetchComplete(std::function<void()> callback) {
    return remoteConfig().OnFetchComplete.Add(std::move(callback));
}
void RemoteConfigManager::RemoveOnFetchComplete(CallbackId id) { remoteConfig().OnFetchComplete.Remove(id); }

CallbackId RemoteConfigManager::AddOnFetchCompleteWithSuccess(std::function<void(bool, const std::string&)> callback) {
    return remoteConfig().OnFetchCompleteWithSuccess.Add(std::move(callback));
}
void RemoteConfigManager::RemoveOnFetchCompleteWithSuccess(CallbackId id) {
    remoteConfig().OnFetchCompleteWithSuccess.Remove(id);
}

void RemoteConfigManager::CreateAndUpdateConfig(bool, const std::string&) {
    // The object is reused, so members missing from new JSON keep their earlier values.
    if (!m_Configuration) m_Configuration = std::make_unique<RemoteConfiguration>();
    const auto settings = GetRemoteValue<std::string>(REMOTE_KEY);
    // Empty text means nothing was registered or fetched: nothing to apply.
    if (!settings.Value.empty()) m_Configuration->Apply(settings.Value);
}

void RemoteConfigManager::Dispose() {
    m_Configuration.reset();
    // Listeners belong to the service and go with it, and the old service's pending answers find
    // its life_ expired.
    service() = std::make_unique<FirebaseRemoteConfigService>();
}

}  // namespace game::monetization
