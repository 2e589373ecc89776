/*
 * Starts the MAX SDK for the game. Logging, consent and the initialized handler are set up first
 * and the SDK is started last, so its initialized event finds a subscriber. That event is passed
 * to the main thread, where it runs the caller's callback and sends an analytics event.
 */
#include <memory>

#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/ads/applovin/ApplovinConsentSettings.h"
#include "game/monetization/ads/applovin/ApplovinUnits.h"
#include "game/monetization/analytics/AnalyticsManager.h"
#include "game/monetization/consent/ConsentManager.h"
#include "game/monetization/remote/RemoteConfigManager.h"
#include "game/monetization/runtime/Message.h"
#include "game/monetization/runtime/MonetizationConstants.h"
#include "game/monetization/runtime/ThreadDispatcher.h"
#include "platform/Device.h"

namespace game::monetization {
namespace {

// What the SDK-initialized event needs on the main thread; the starter may be gone by then.
struct StartState {
    AdCallback callback;
    bool countryFound = false;
};

// An empty country code counts as not found. The callback runs before the log line and the
// analytics event.
void OnSdkInitialized(StartState& state, const platform::services::MaxSdkConfiguration& config) {
    if (state.callback) state.callback();
    Message::Log(Tag::Applovin, "Successfully Initialized");
    state.countryFound = !config.CountryCode.empty();
    AnalyticsManager::SendEvent(
        "Monetization",
        {{"Applovin", {{"Initialized", config.IsSuccessfullyInitialized}, {"CountryFound", state.countryFound}}}});
}

}  // namespace

void AdNetworkAppLovin::Initialize(const std::string&, AdCallback onInitialized) {
    // The configured app key is not passed on: the service takes its own.
    if (RemoteConfigManager::Configuration().DisableMaxOn2GBDevices && platform::Device::Current().systemMemorySize <= 2048) {
        // A device reporting 2048 or less stops here when the remote switch is on: nothing is
        // subscribed and the callback doesn't run.
        Message::LogWarning(Tag::Applovin, "Failed to initialize MAX because 2GB devices are disabled via remote config!");
        return;
    }
    callback = onInitialized;
    Message::Log(Tag::Applovin, "Initializing...");
    auto& max = MaxSdk();
    if (AdsManager::TestAds)
        if (auto id = MonetizationConstants::GetAdvertisingID()) max.SetTestDeviceAdvertisingIdentifiers({*id});
    // Held by shared_ptr because both the subscribed handler and the queued task use it; neither
    // captures this.
    auto state = std::make_shared<StartState>();
    state->callback = std::move(onInitialized);
    max.SubscribeSdkInitialized([state](const platform::services::MaxSdkConfiguration& config) {
        // config is copied into the task, since the task may run after the event handler has
        // returned.
        ThreadDispatcher::Enqueue([state, config] { OnSdkInitialized(*state, config); });
    });
    max.SetInvokeEventsOnUnityMainThread(false);
    max.SetVerboseLogging(MonetizationConstants::UseLogs());
    ConsentManager::AddAndUpdateConsentService(std::make_shared<ApplovinConsentSettings>());
    max.InitializeSdk();
}

}  // namespace game::monetization
