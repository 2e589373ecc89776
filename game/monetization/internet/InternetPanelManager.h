#pragma once

namespace game::monetization {

// Internet reachability as the services see it.
class InternetPanelManager {
public:
    static bool InternetAvailable();
    // Logs the missing connection; the panel itself has no screen here.
    static void ShowIfNoInternetAvailable();
};

}  // namespace game::monetization
