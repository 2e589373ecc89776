/*
 * Polls reachability and opens or closes the no-internet panel when it changes, and also lets
 * other code wait for a connection. Tick detects the change and TogglePanel acts on it; the
 * panel's retry button leads back to TogglePanel through its event. The panel reference and its
 * configuration are static and shared, while the timer and last status belong to the instance that
 * is ticked.
 */
#include "game/monetization/internet/InternetPanelManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "game/monetization/MonetizationConfigurationsPath.h"
#include "game/monetization/config/ConfigurationLoader.h"
#include "game/monetization/internet/InternetPanelObject.h"
#include "game/monetization/remote/RemoteConfigManager.h"
#include "game/monetization/runtime/Message.h"
#include "platform/Device.h"

namespace game::monetization {
namespace {

// The callback is taken by value, so it lives in the coroutine across the waits.
engine::Routine WaitThenRun(std::function<void()> then) {
    while (!InternetPanelManager::InternetAvailable()) co_await engine::WaitForStopwatch{2.0};
    if (then) then();
}

}  // namespace

bool InternetPanelManager::InternetAvailable() { return platform::Device::Current().internetReachable(); }

bool InternetPanelManager::panelOpen() { return panelObject.Get() != nullptr; }

// The argument is the state of the connection, not of the panel: true closes it.
void InternetPanelManager::TogglePanel(bool internetAvailable) {
    auto& engine = engine::Engine::Current();
    if (internetAvailable) {
        if (auto* panel = panelObject.Get()) engine.Destroy(panel);
        panelObject = nullptr;
        return;
    }
    if (!RemoteConfigManager::Configuration().ShowInternetPopup) {
        Message::LogWarning(Tag::SDK, "Failed to show internet panel because panel is disabled via remote config!");
        return;
    }
    // Keeps a second call while offline from stacking another panel.
    if (panelOpen()) return;
    // Loaded at the first opening and kept until Reset.
    if (!configuration) configuration = LoadConfiguration<InternetPanelConfiguration>(MonetizationConfigurationsPath::Internet);
    if (!engine.resources().HasTemplate(configuration->PanelPath)) {
        engine::Log::Error("No-internet panel template '{}' is not registered; no panel shown", configuration->PanelPath);
        return;
    }
    engine::GameObject* panel = engine.Instantiate(engine.resources().LoadTemplate(configuration->PanelPath));
    if (!panel) return;
    if (auto* object = panel->GetComponentInChildren<InternetPanelObject>(true))
        object->OnRetryButtonClickedEvent().Add(&InternetPanelManager::OnRetryButtonClicked);
    else engine::Log::Error("No-internet panel template '{}' has no panel behaviour", configuration->PanelPath);
    engine.DontDestroyOnLoad(panel);
    panelObject = panel;
}

void InternetPanelManager::ShowIfNoInternetAvailable() {
    if (!InternetAvailable()) TogglePanel(false);
}

void InternetPanelManager::OnRetryButtonClicked() {
    if (InternetAvailable()) TogglePanel(true);
}

void InternetPanelManager::WaitForInternetAsync(std::function<void()> then) {
    engine::Engine::Current().routines().Start(WaitThenRun(std::move(then)), nullptr);
}

void InternetPanelManager::Tick() {
    timer += float(engine::Engine::Current().clocks().unscaledDeltaTime);
    // The timer starts at 2, so the first Tick checks at once. After that, with frames of 0.4 s,
    // the sum reaches 0.4, 0.8, then 1.2, and the third frame checks.
    if (timer <= 1.0f) return;
    timer = 0;
    // The status starts as true, so a launch with a connection does nothing here, while one
    // without it opens the panel.
    if (InternetAvailable() == status) return;
    status = InternetAvailable();
    TogglePanel(status);
}

void InternetPanelManager::Reset() {
    panelObject = nullptr;
    configuration.reset();
}

}  // namespace game::monetization
