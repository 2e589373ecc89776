#include "game/monetization/internet/InternetPanelManager.h"

#include "engine/Log.h"
#include "platform/Device.h"

namespace game::monetization {

bool InternetPanelManager::InternetAvailable() { return platform::Device::Current().internetReachable(); }

void InternetPanelManager::ShowIfNoInternetAvailable() {
    if (InternetAvailable()) return;
    engine::Log::Warning("No internet connection, and no no-internet panel to show");
}

}  // namespace game::monetization
