#pragma once
#include <functional>
#include <optional>

#include "engine/Object.h"
#include "game/monetization/config/ConfigurationAssets.h"
#include "game/monetization/runtime/ITickable.h"

namespace engine {
class GameObject;
}

namespace game::monetization {

// Internet reachability as the services see it, the no-internet panel, and the wait that
// holds the consent start back until the internet is reachable. Main thread.
class InternetPanelManager final : public ITickable {
public:
    static bool InternetAvailable();
    // Opens the panel (false) or closes it (true).
    static void TogglePanel(bool internetAvailable);
    static void ShowIfNoInternetAvailable();
    // The panel's retry: closes it once the internet is back.
    static void OnRetryButtonClicked();
    // Runs `then` once the internet is reachable: at once, or at the first check (every 2 s
    // of real time) that finds it.
    static void WaitForInternetAsync(std::function<void()> then);

    // The poll: about once a second of real time, also while the game is paused.
    void Tick() override;

    static bool panelOpen();
    // Back to the state of a new process (tests, the driver's relaunch).
    static void Reset();

private:
    float timer = 2;
    bool status = true;

    static inline engine::Ref<engine::GameObject> panelObject;
    static inline std::optional<InternetPanelConfiguration> configuration;
};

}  // namespace game::monetization
