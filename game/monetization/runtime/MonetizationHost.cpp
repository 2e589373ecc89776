/*
 * Drives the services from one engine object. Start registers the shared dispatcher and scheduler,
 * listens for app state changes and schedules the internet panel check; Update then ticks the list
 * in order. A foreground change travels through the dispatcher before it asks for an app-open ad.
 * The list holds plain pointers, so whatever is added must outlive the host's updates.
 */
#include "game/monetization/runtime/MonetizationHost.h"

#include "engine/Engine.h"
#include "game/monetization/MonetizationConfigurationsPath.h"
#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/analytics/AnalyticsManager.h"
#include "game/monetization/config/ConfigurationAssets.h"
#include "game/monetization/config/ConfigurationLoader.h"
#include "game/monetization/consent/ConsentManager.h"
#include "game/monetization/internet/InternetPanelManager.h"
#include "game/monetization/remote/RemoteConfigManager.h"
#include "game/monetization/runtime/DelayedActionManager.h"
#include "game/monetization/runtime/Message.h"
#include "game/monetization/runtime/ThreadDispatcher.h"

namespace game::monetization {

void MonetizationHost::Start() {
    // The dispatcher comes first, so a posted action that calls DelayedActionManager::Add is in
    // the schedule before the delayed actions are examined in the same frame.
    tickables.push_back(&ThreadDispatcher::GetTickable());
    tickables.push_back(&DelayedActionManager::GetTickable());
    engine::Engine::Current().DontDestroyOnLoad(gameObject());
    subscribedDevice_ = &platform::Device::Current();
    // The callbacks below hold a Ref and test it, because the device and the process-wide
    // scheduler can outlive this host.
    engine::Ref<MonetizationHost> self(this);
    appStateSubscription_ = subscribedDevice_->appStateChanged.Subscribe([self](platform::AppState state) {
        if (auto* host = self.Get()) host->OnAppStateChanged(state);
    });
    DelayedActionManager::Add(
        [self] {
            if (auto* host = self.Get()) host->CheckInternetPanelAvailability();
        },
        2.0f, "Create Internet Panel");
}

// Runs from the scheduler's Tick, inside Update's loop. Both switches are read just at this
// moment, so a remote value that arrives later does not add or remove the panel.
void MonetizationHost::CheckInternetPanelAvailability() {
    const auto settings = LoadConfiguration<InternetPanelConfiguration>(MonetizationConfigurationsPath::Internet);
    if (settings.Visibility != InternetPanelConfiguration::PanelVisibility::UpdateLoop) return;
    if (!RemoteConfigManager::Configuration().ShowInternetPopup) return;
    internetPanel_ = internetPanelFactory ? internetPanelFactory() : std::make_unique<InternetPanelManager>();
    // internetPanel_ owns the object and the list borrows it. A factory that returns null leaves
    // the list as it was.
    if (internetPanel_) tickables.push_back(internetPanel_.get());
}

void MonetizationHost::Update() {
    // The length is read at every step: a tickable appended now is ticked in this frame.
    for (size_t i = 0; i < tickables.size(); ++i) tickables[i]->Tick();
}

void MonetizationHost::OnApplicationPause(bool paused) {
    Message::Log(Tag::AppCycle, "OnApplicationPause : {0}", paused ? "True" : "False");
}

void MonetizationHost::OnApplicationFocus(bool focused) {
    Message::Log(Tag::AppCycle, "OnApplicationFocus : {0}", focused ? "True" : "False");
}

void MonetizationHost::OnAppStateChanged(platform::AppState state) {
    const bool foreground = state == platform::AppState::Foreground;
    Message::Log(Tag::Admob, "AppStateChanged: {0}", foreground ? "Foreground" : "Background");
    // Queued, not called here, so the ad request runs on the main thread in a dispatcher tick
    // whichever thread raised the change.
    if (foreground) ThreadDispatcher::Enqueue([] { AdsManager::ShowAppOpen(); });
}

void MonetizationHost::OnDestroy() {
    AdsManager::Dispose();
    ConsentManager::Dispose();
    AnalyticsManager::Dispose();
    RemoteConfigManager::Dispose();
    // The device may have been replaced (tests): unsubscribe only from the one still current.
    if (subscribedDevice_ && subscribedDevice_ == platform::Device::TryCurrent())
        subscribedDevice_->appStateChanged.Unsubscribe(appStateSubscription_);
    // Cleared in either case, so the host keeps no pointer to a device it no longer listens to.
    subscribedDevice_ = nullptr;
}

}  // namespace game::monetization
